#pragma once
// A picture on screen: a node that draws its texture as one textured quad, with the node's
// transform, opacity and colour. Anchored at its centre by default.

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace tg {

class Sprite : public Node {
public:
    // No texture yet: draws nothing until one is set. Auto-released.
    static Sprite* create();
    // The picture named file (through the texture cache; a placeholder when it cannot be read).
    // Auto-released.
    static Sprite* create(const std::string& file);
    // Auto-released; a null texture gives an empty sprite.
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    bool init(const std::string& file);
    bool init(Texture* texture);

    // Retains texture (releasing the old one); the content size becomes the texture's.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture_.get(); }

    // Mirrors the picture inside its box (the box and the anchor stay put).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

protected:
    Sprite() = default;
    ~Sprite() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

    // Draws the part of the texture between u0 and u1 (0..1 from the left) over the same part of
    // the content box.
    void drawSlice(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color,
                   float u0, float u1);

private:
    RefPtr<Texture> texture_;
    bool flippedX_ = false, flippedY_ = false;
};

} // namespace tg
