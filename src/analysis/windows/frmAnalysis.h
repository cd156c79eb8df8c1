#pragma once
// The analysis window: runs the analysis of the beam and shows the Hardy Cross table.
#include "app/windows/form.h"
#include "platform/textview.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::analysis {

class frmAnalysis : public app::Form {
    Q_OBJECT
public:
    frmAnalysis(app::Session& session, app::Forms& forms);

    void Form_Load() override;
    void Form_Resize() override;
    void cmdAnalyse_Click();

    // The moment and shear evaluation: mode "N" every station of every member, mode "Y" the
    // one point PointX of member SpanNumber. Reads the sections setting and hides the options
    // window on every call.
    void FindMxSx(int SpanNumber, double PointX, std::string& MomentAtPoint,
                  std::string& ShearAtPoint, std::string_view EvaluationMode,
                  std::vector<double>& StationMoment, std::vector<double>& StationShear,
                  const std::vector<double>& MemberLength, const std::vector<double>& EndMoment,
                  const std::vector<int>& JointType, int JointCount);

    QPushButton* cmdAnalyse;
    platform::TextView* txtCVResults;
    QProgressBar* PBAnalysis;

private:
    void refuse(const std::string& message);
    void showProgress(double value);
    void paintBetweenSteps();
    QElapsedTimer lastPaint_;
    // A working file the last FindMxSx could not write: the run stops on it.
    std::optional<std::string> evaluationFailure_;
};

} // namespace corvane::analysis
