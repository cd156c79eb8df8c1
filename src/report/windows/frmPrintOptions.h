#pragma once
// The printing options: which parts of the job go on paper, the orientation of the results
// table, and the direct print of the data and the results table on the default printer.
#include "app/windows/form.h"
#include "report/export.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace corvane::platform {
class Document;
class WordPro;
} // namespace corvane::platform

namespace corvane::report {

class frmPrintOptions : public app::Form {
    Q_OBJECT
public:
    frmPrintOptions(app::Session& session, app::Forms& forms);

    void Form_Load() override;

    void cmdPrint_Click();
    // The two exports to a word processor.
    void cmdWord_Click();
    void cmdLotus_Click();

    QCheckBox* chkJoint;
    QCheckBox* chkMember;
    QCheckBox* chkLoad;
    QCheckBox* chkBMSDBY;
    QCheckBox* chkBMSV;
    QPushButton* cmdPrint;
    QGroupBox* Frame1;
    QCheckBox* chkCV;
    QRadioButton* optPot;
    QRadioButton* optLand;
    QPushButton* cmdWord;
    QCheckBox* chkCBMS;
    QCheckBox* chkBeamDim;
    QCheckBox* chkDesign;
    QPushButton* cmdLotus;

    // The exports' steps, in frmPrintOptions_export.cpp. `word` and `pro` stand for the two
    // word processors' application objects; file names are working files.
    void Landscape(platform::Document& word);
    void WriteTitle(const QString& text, platform::Document& word);
    void TableTitleWrite(const QString& text, platform::Document& word);
    // `rows` reads the file: the field rule's records, or CV.tmp's rows.
    using RowReader = std::vector<Row> (*)(const std::filesystem::path& file, int columns);
    void ReadandOutput(int& rowCount, int columnCount, const char* fileName,
                       platform::Document& word, RowReader rows = tableRows);
    void Table(int columnCount, int rowCount, platform::Document& word, int headingRows = 1);
    void ReadandOutput2(int& rowCount, int columnCount, const char* fileName,
                        platform::Document& word);
    void LotusWriteTitle(const QString& text, platform::WordPro& pro);
    void LotusTableTitleWrite(const QString& text, platform::WordPro& pro);
    void LotusReadandOutput(int& rowCount, int columnCount, const char* fileName,
                            platform::WordPro& pro, RowReader rows = tableRows);
    void LotusReadandOutput2(int& rowCount, int columnCount, const char* fileName,
                             platform::WordPro& pro);
};

} // namespace corvane::report
