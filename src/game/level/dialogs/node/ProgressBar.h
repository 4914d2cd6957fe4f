#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;

/// The display entry "NodeDialogCombinedProgressBar": the fill (1), the shine (2) and the marker (3).
class ProgressBarParams : public Record<ProgressBarParams> {
public:
    static void describe(Members<ProgressBarParams>& members);

    /// Cuts the mask's picture instead of sliding it.
    bool cropMask = false;
    double tween1Duration = 1;
    double tween1Delay = 0.2;
    std::string tween1Transition = "easeOut";
    std::string tween2TargetName = ".shineProgressBar";
    double tween2Duration = 1;
    double tween2Delay = 0;
    std::string tween2Transition = "easeOut";
    std::string tween3TargetName = ".personageProgressBar";
};

/// Shows how many of a node's levels are won, with the elements under one root of a dialog's view.
class ProgressBar : public Object {
public:
    static constexpr std::string_view CONFIG_NAME = "NodeDialogCombinedProgressBar";
    static constexpr std::string_view TWEENS_GROUP_NAME = "ProgressBar";
    // These follow the root's name.
    static constexpr auto MASK_NAME = ".maskName";
    static constexpr auto FILL_NAME = ".fill";
    static constexpr auto CHECKPOINT_1_NAME = ".porgressBarArrowTop1";
    static constexpr auto CHECKPOINT_2_NAME = ".porgressBarArrowBot1";
    static constexpr auto CHECKPOINT_BLOB_1_NAME = ".progressBarBlobTop{0}";
    static constexpr auto CHECKPOINT_BLOB_2_NAME = ".progressBarBlobBot{0}";
    static constexpr auto CHECKPOINT_BLOB_COMPLETE = "Complete";
    static constexpr auto CHECKPOINT_BLOB_CURRENT = "Current";
    static constexpr auto CHECKPOINT_BLOB_NEXT = "Next";
    static constexpr auto LEVEL_LABEL_NAME = "levelLabel";

    /// The checkpoints are the shares of the bar at which levels end, without the last, whose number is given.
    void construct(DialogView* view, std::string rootName, std::vector<double> checkpoints, double progress = 0,
                   int maxLevelId = -1);
    void destroy();
    const Property* findProperty(std::string_view name) const override;

    /// From 0 to 1; the fill follows a change with an animation.
    double progress() const { return _progress; }
    void setProgress(double progress);
    /// What the fill shows now.
    double maskProgress() const { return _maskProgress; }
    void setMaskProgress(double progress);
    void setOnCompleteUpdateProgress(Callback<> onFilled) { _onCompleteUpdateProgress = std::move(onFilled); }
    void setVisible(bool visible);
    const ProgressBarParams& config() const { return *_config; }

private:
    DisplayObject* find(std::string_view name) const;
    double xAt(double progress) const { return _extent->x + _extent->width * progress; }
    /// A visible copy of a template, just below it; null without that element.
    DisplayObject* copyAt(std::string_view name, double progress) const;

    void initMask();
    void moveMask(double progress);
    void initCheckpoints();
    void initLabels();
    bool addLabel(double position, bool isLower, int levelId);
    std::string getExampleName(double position, bool isLower) const;
    void slideShine(double progress);
    void onFilled();

    Ref<DialogView> _view;
    std::string _rootName;
    Ref<ProgressBarParams> _config;
    std::vector<double> _checkpoints;
    std::vector<Ref<DisplayObject>> _labels;
    Ref<DisplayObject> _mask;
    /// Of the full bar; none without a mask.
    std::optional<Rectangle> _extent;
    Callback<> _onCompleteUpdateProgress;
    double _progress = 0;
    double _maskProgress = 0;
    int _maxLevelId = -1;
};

} // namespace skyrowan
