#pragma once
// The drawing view: a frame of pixels (a window, or an off-screen surface when headless) onto
// which the design area is mapped. Only the stretch-to-fill policy is used by the game: x and
// y are scaled independently, no borders.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <functional>
#include <string>

namespace tg {

enum class ResolutionPolicy {
    ExactFit, // stretch to fill, aspect not kept
    ShowAll,  // keep aspect, borders
};

// Colour, depth and stencil bits asked of the drawing surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View : public Ref {
public:
    // A view by the factory the host has installed (a window on the desktop); without one, an
    // off-screen view of 960 × 640 pixels. Auto-released.
    static View* create(const std::string& name);
    using Factory = std::function<View*(const std::string& name)>;
    static void setFactory(Factory factory);

    // Handed to the factory before any view exists.
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

    const std::string& getName() const { return name_; }

    // Pixels.
    Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(float width, float height);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Pixels per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area that is on screen (all of it when stretched).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The viewport in pixels (the whole frame when stretched).
    Rect getViewportRect() const { return viewport_; }

    // A point of the frame (pixels, origin at the top-left) in design units (origin lower-left).
    Vec2 convertFrameToDesign(float px, float py) const;

    // Full screen where the platform has it (a window); the default view has none.
    virtual void toggleFullscreen() {}
    virtual bool isFullscreen() const { return false; }

    // Whether the view is still open (a closed window ends the game).
    virtual bool isOpen() const { return true; }
    virtual void close() {}

protected:
    View() = default;
    explicit View(std::string name) : name_(std::move(name)) {}
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
    void updateScale();

    std::string name_;
    Size frameSize_{960, 640};
    Size designSize_{960, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 960, 640};
};

} // namespace tg
