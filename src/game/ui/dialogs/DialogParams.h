#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// How a dialog comes in or goes out.
class DialogParams : public Record<DialogParams> {
public:
    static void describe(Members<DialogParams>& members);
    static Ref<DialogParams> generateDefault() { return make<DialogParams>(); }

    /// 0 in integration mode.
    double duration() const;
    void setDuration(double seconds) { _duration = seconds; }
    const std::string& transition() const { return _transition; }
    /// A name that is not registered gives "linear".
    void setTransition(const std::string& name);
    /// The side of the screen that it comes from or goes to; a word that is no alignment is ignored.
    const std::string& hAlign() const { return _hAlign; }
    void setHAlign(const std::string& align);
    const std::string& vAlign() const { return _vAlign; }
    void setVAlign(const std::string& align);
    double scale() const { return _scale; }
    void setScale(double scale);
    /// These two read as `transition` while they are unset.
    const std::string& scaleTransition() const { return _scaleTransition.empty() ? _transition : _scaleTransition; }
    void setScaleTransition(const std::string& name) { _scaleTransition = name; }
    const std::string& rotationTransition() const {
        return _rotationTransition.empty() ? _transition : _rotationTransition;
    }
    void setRotationTransition(const std::string& name) { _rotationTransition = name; }

    double delay = 0;
    /// In degrees.
    double rotation = 0;

private:
    double _duration = 0.5;
    double _scale = 1;
    std::string _transition = "linear";
    std::string _hAlign = "center";
    std::string _vAlign = "top";
    std::string _scaleTransition;
    std::string _rotationTransition;
};

} // namespace skyrowan
