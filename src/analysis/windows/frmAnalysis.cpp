#include "analysis/windows/frmAnalysis.h"

#include "analysis/analysis.h"
#include "app/windows/forms.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "platform/listview.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "results/windows/frmOptions.h"
#include "workfiles/files.h"
#include "workfiles/names.h"

#include <QAction>
#include <QMdiSubWindow>

#include <algorithm>

namespace corvane::analysis {

namespace {
std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}
} // namespace

frmAnalysis::frmAnalysis(app::Session& session, app::Forms& forms)
    : app::Form(session, forms, "frmAnalysis", "Corvane Analysis") {
    cmdAnalyse = new QPushButton("&Analyse", this);
    cmdAnalyse->setObjectName("cmdAnalyse");
    platform::place(cmdAnalyse, 50, 10, 1215, 495);

    // The table is columns of fixed width, on a long beam rows of half a million characters:
    // a view that draws only what is in sight, in a fixed-pitch font, never wrapping.
    txtCVResults = new platform::TextView(this, "txtCVResults");
    txtCVResults->setFont(platform::designFont("Terminal", 9, true));
    txtCVResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCVResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = txtCVResults->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Text, Qt::black);
    txtCVResults->setPalette(palette);

    PBAnalysis = new QProgressBar(this);
    PBAnalysis->setObjectName("PBAnalysis");
    PBAnalysis->setRange(0, 100);
    PBAnalysis->setValue(0);
    platform::place(PBAnalysis, 1565, 50, 2500, 375);

    connect(cmdAnalyse, &QPushButton::clicked, this, &frmAnalysis::cmdAnalyse_Click);
}

void frmAnalysis::Form_Load() {
    if (QMdiSubWindow* f = frame())
        f->setGeometry(0, 0, platform::px(4755), platform::px(4020));
    else
        setGeometry(0, 0, platform::px(4755), platform::px(4020));
    txtCVResults->setReadOnly(true);
    Form_Resize();
}

void frmAnalysis::Form_Resize() {
    const double w = std::max(0.0, ScaleWidth() - 200);
    const double h = std::max(0.0, ScaleHeight() - 600);
    platform::place(txtCVResults, 100, 600, w, h);
    const QRectF button = platform::twipsGeometry(cmdAnalyse);
    platform::place(cmdAnalyse, 50, 10, button.width(), button.height());
    const double outerWidth = frame() ? platform::twips(frame()->width()) : ScaleWidth();
    const double left = button.width() + 350;
    const QRectF bar = platform::twipsGeometry(PBAnalysis);
    platform::place(PBAnalysis, left, 50, std::max(0.0, outerWidth - left - 300), bar.height());
}

void frmAnalysis::refuse(const std::string& message) {
    session.services.messages.show(this, QString::fromLatin1(message), InputCheckStyle,
                                   QString::fromLatin1(InputCheckTitle));
}

// The run holds the user-interface thread from the press of the button to its end. So that a
// long beam is not taken for a hang, the bar is painted as it moves (at most every 40 ms) and the
// window between the steps, at once, without taking any input meanwhile.
void frmAnalysis::showProgress(double value) {
    PBAnalysis->setValue(qRound(value));
    if (!lastPaint_.isValid() || lastPaint_.elapsed() >= 40) {
        PBAnalysis->repaint();
        lastPaint_.restart();
    }
}

void frmAnalysis::paintBetweenSteps() {
    if (QMdiSubWindow* f = frame())
        f->repaint();
    else
        repaint();
    lastPaint_.restart();
}

void frmAnalysis::FindMxSx(int SpanNumber, double PointX, std::string& MomentAtPoint,
                           std::string& ShearAtPoint, std::string_view EvaluationMode,
                           std::vector<double>& StationMoment, std::vector<double>& StationShear,
                           const std::vector<double>& MemberLength,
                           const std::vector<double>& EndMoment, const std::vector<int>& JointType,
                           int JointCount) {
    results::frmOptions& options = forms.frmOptions();
    const int sections = sectionsSetting(latin1(options.txtDivision->text()));
    options.Hide();
    evaluationFailure_ = findMxSx(session.workDir, sections, SpanNumber, PointX, MomentAtPoint,
                                  ShearAtPoint, EvaluationMode, StationMoment, StationShear,
                                  MemberLength, EndMoment, JointType, JointCount);
}

void frmAnalysis::cmdAnalyse_Click() {
    const auto& folder = session.workDir;
    PBAnalysis->setValue(0);

    // Enabled before the checks, so they stay enabled when the checks stop the run.
    app::frmCorvane& main = forms.frmCorvane();
    main.mnuContinuous->setEnabled(true);
    main.mnuSingle->setEnabled(true);

    bool jointProblem = false;
    bool memberProblem = false;
    main.CheckJoint(jointProblem);
    main.CheckMember(memberProblem);
    if (jointProblem || memberProblem)
        return;

    // Values a project file or a half-typed setting can carry would divide by zero or never
    // converge: refuse them before the first file is written.
    {
        results::frmOptions& options = forms.frmOptions();
        const auto problem = checkInputs(folder, latin1(options.txtDivision->text()),
                                         latin1(options.txtPlaces->text()));
        if (problem) {
            options.Hide();
            refuse(*problem);
            return;
        }
    }

    // A design is made from the stations this run replaces: it goes, and with it the list that
    // shows it.
    workfiles::discardDesign(folder);
    if (design::frmBeamDesign* designed = forms.loadedOrNull<design::frmBeamDesign>())
        forms.unload(*designed);

    // A working file that cannot be written stops the run at once with its name: the later
    // steps would read what it did not hold.
    std::optional<std::string> failure;
    rewriteLoadFiles(folder, &failure);
    if (failure) {
        refuse(*failure);
        return;
    }
    const auto refill = [](input::ListWindow& list) {
        list.FillList();
        list.ListView1->setSortOrder(platform::lvwDescending);
        list.ListView1->setSorted(false);
    };
    refill(forms.frmPoint());
    refill(forms.frmUDL());
    forms.frmUDL().Hide();
    forms.frmPoint().Hide();

    const int sections = sectionsSetting(latin1(forms.frmOptions().txtDivision->text()));

    paintBetweenSteps();
    const Progress progress = [this](double value) { showProgress(value); };
    const HardyCrossResult table = writeHardyCrossTable(folder, progress);
    if (table.writeFailure) {
        refuse(*table.writeFailure);
        return;
    }
    if (!table.converged) {
        refuse(NotConvergedMessage);
        return;
    }

    paintBetweenSteps();
    const auto tolerance = searchTolerance(latin1(forms.frmOptions().txtPlaces->text()));
    if (!tolerance)
        return;

    std::vector<double> stationMoment(static_cast<std::size_t>(sections) + 1);
    std::vector<double> stationShear(static_cast<std::size_t>(sections) + 1);
    std::string moment, shear;
    FindMxSx(0, 0, moment, shear, "N", stationMoment, stationShear, table.MemberLength,
             table.EndMoment, table.JointType, table.JointCount);
    if (evaluationFailure_) {
        refuse(*evaluationFailure_);
        return;
    }
    paintBetweenSteps();
    if (failure = searchMaxima(folder, sections, *tolerance, table, progress); failure) {
        refuse(*failure);
        return;
    }

    QString text = QString::fromLatin1(workfiles::readAll(folder / workfiles::names::CV));
    txtCVResults->setPlainText(text.replace("\r\n", "\n"));
    PBAnalysis->repaint();
    paintBetweenSteps();

    if (failure = writeFinalStationFile(folder, sections, table); failure)
        refuse(*failure);
}

} // namespace corvane::analysis
