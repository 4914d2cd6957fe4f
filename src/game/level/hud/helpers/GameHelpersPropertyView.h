#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class Image;
class PieImage;

/// The charge ring of a helper slot: a sector of the lit picture over the unlit one.
class GameHelpersPropertyView : public Object {
public:
    void construct(DialogView* view, const std::string& path);

    /// 0 to 1.
    void setProgress(double fraction);
    /// 0 within 0.01 of it.
    double progress() const;
    void setNotAvailableState() { setAvailableState(); }
    void setAvailableState() { showLook(false, true, false); }
    void setDisabledState() { showLook(true, false, false); }
    void setEnabledState() { showLook(true, false, true); }
    DisplayObject* container() const { return _container.get(); }
    void dispose();

private:
    void showLook(bool sector, bool locked, bool skill);

    Ref<DisplayObject> _container;
    Ref<Image> _disabled;
    Ref<Image> _locked;
    Ref<DisplayObject> _skillDecoration;
    Ref<PieImage> _sector;
};

} // namespace skyrowan
