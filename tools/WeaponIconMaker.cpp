/*
 * Draws a picture of each weapon in the content's list with the engine's own renderer and saves it
 * as the PNG that the weapon's sprite names. Make loads and checks the content, opens a window for
 * the renderer, then passes the weapons one by one to a Studio, whose scene, light and camera
 * serve them all. A model is posed, framed and drawn twice at a larger size; the two frames become
 * one picture with coverage, which is outlined and written together with a note. The first failure
 * ends the run, and pictures written before it stay.
 */
#include "tools/WeaponIconMaker.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/GameContent.h"
#include "app/WeaponPictures.h"
#include "app/gallery/GalleryCopy.h"
#include "app/gallery/MeshBounds.h"
#include "data/WeaponsDataContainer.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/SdlWindow.h"

namespace Tarnwick {

namespace {

// Each picture is drawn this many times larger and averaged down: smooth edges on thin barrels.
constexpr int kSupersample = 4;
// Degrees from the bottom of the view to the top: Frame compares this angle with the model's
// height, and with its width only after dividing by the aspect.
constexpr float kFieldOfView = 10.0f;  // narrow: next to no perspective, as a drawn icon has
// What is left over is the outline's room. On a side of 128 pixels, 6% is about 3.8 pixels at each
// edge, enough for a 3-pixel ring; on smaller pictures the ring may be cut off at the border.
constexpr float kFill = 0.94f;         // share of the picture the model spans
// The view: the model's barrel (+Z) turned to the right of the picture, a little toward the viewer
// and seen a little from above, so its top and its near side both show.
constexpr float kYaw = 112.0f;
constexpr float kPitch = 14.0f;
// Long guns lean, muzzle up, when that lets them fill more of the square; the cost per degree
// keeps short ones level.
constexpr float kMaxRoll = 40.0f;
constexpr float kRollStep = 5.0f;
// At 40 degrees the score is multiplied by 0.84, so leaning that far wins over level only if it
// lets the model be drawn more than 19% larger.
constexpr float kRollCost = 0.004f;
constexpr float kOutline = 3.0f;  // pixels of the finished picture
const glm::vec3 kOutlineColor{0.06f, 0.07f, 0.09f};

// Premultiplied colours can be averaged and laid over each other by plain sums, as Matte and
// Outline do. Straight divides the coverage out again at the end.
struct Picture {
    glm::ivec2 size{0};
    std::vector<glm::vec4> pixels;  // premultiplied, rows top-down
};

std::unique_ptr<engine::Node> Lighting() {
    auto lighting = std::make_unique<engine::Node>("Lighting");
    lighting->SetLocalRotation(engine::Quaternions::Euler(35.0f, 30.0f, 0.0f));
    engine::Light& sun = lighting->AddComponent<engine::Light>();
    sun.color = {1.0f, 0.97f, 0.92f, 1.0f};
    sun.intensity = 1.05f;
    sun.shadows = false;
    engine::RenderSettings& settings = lighting->AddComponent<engine::RenderSettings>();
    settings.ambientColor = {0.62f, 0.64f, 0.70f, 1.0f};
    // A model one unit high stands about six units away in this narrow view, where fog that grows
    // with distance would tint it.
    settings.fog = false;
    return lighting;
}

// Applied from right to left: yaw, then pitch, then roll. As the camera looks along Z, the roll
// coming last only turns the finished view in its plane and does not change which sides are seen.
glm::quat Pose(float roll) {
    return engine::Quaternions::AngleAxis(roll, {0.0f, 0.0f, 1.0f}) *
           engine::Quaternions::AngleAxis(kPitch, {1.0f, 0.0f, 0.0f}) *
           engine::Quaternions::AngleAxis(kYaw, {0.0f, 1.0f, 0.0f});
}

// The roll at which the model, seen from the camera, fills the picture best.
float BestRoll(engine::Node& posed, const glm::vec2& aspect) {
    float best = 0.0f;
    float bestScore = 0.0f;
    // Leaves the node at the last roll tried, not the best one, so the caller has to set the pose
    // again.
    for (float roll = 0.0f; roll <= kMaxRoll; roll += kRollStep) {
        posed.SetLocalRotation(Pose(roll));
        // The floor keeps the divisions below finite for a model with no width or height.
        const glm::vec3 size = glm::max(app::MeshBounds::Of(posed).Size(), glm::vec3(1e-4f));
        // The scale at which both sides still fit, less the cost of the lean. In a square, a
        // hair-thin bar 2 long scores 0.5 when level and about 0.55 at 40 degrees (1 / 1.53 *
        // 0.84), so it leans. If the bar is 0.5 thick, 40 degrees gives only about 0.45 and it
        // stays level.
        const float score = std::min(aspect.x / size.x, aspect.y / size.y) * (1.0f - kRollCost * roll);
        if (score > bestScore) {
            bestScore = score;
            best = roll;
        }
    }
    return best;
}

// Places the model before the camera (at the origin, looking along +Z) so that it fills the view.
void Frame(engine::Node& posed, engine::Camera& camera, const glm::ivec2& size) {
    const glm::vec2 aspect(static_cast<float>(size.x) / static_cast<float>(size.y), 1.0f);
    posed.SetLocalRotation(Pose(BestRoll(posed, aspect)));
    // With the node at the origin, the centre of its bounds is exactly the offset that has to be
    // taken away below.
    posed.SetLocalPosition(glm::vec3(0.0f));
    const app::MeshBounds bounds = app::MeshBounds::Of(posed);
    const glm::vec3 extent = bounds.Size();
    const float halfView = std::tan(glm::radians(kFieldOfView * 0.5f));
    // Fits the near face of the bounds, which looks largest, and then steps back by half the depth
    // to reach the centre. For a square picture and a model of 1 x 0.5 x 0.4 that is 1 / (2 * 0.94
    // * 0.0875) + 0.2, about 6.28.
    const float distance = std::max(extent.x / aspect.x, extent.y) / (2.0f * kFill * halfView) + extent.z * 0.5f;
    posed.SetLocalPosition(glm::vec3(0.0f, 0.0f, distance) - bounds.Center());
    camera.fieldOfView = kFieldOfView;
    // The planes lie close around the model, which spends the depth buffer's precision on it: 5.48
    // and 8.08 in the example above. The lower limit keeps the near plane in front of the camera
    // for very deep models.
    camera.nearClipPlane = std::max(0.01f, distance - extent.z * 2.0f);
    camera.farClipPlane = distance + extent.z * 2.0f + 1.0f;
}

// Needs a renderer that keeps its last frame, as Make asks for. A frame of another size counts as
// a failure, because Matte indexes both buffers by the size requested.
bool Draw(engine::GlRenderer& renderer, engine::Engine& engine, engine::Camera& camera, const engine::Color& background,
          const glm::ivec2& size, std::vector<std::uint8_t>& rgba) {
    camera.backgroundColor = background;
    renderer.Render(engine.Scenes(), size);
    glm::ivec2 read(0);
    return renderer.ReadLastFrame(rgba, read) && read == size;
}

// Drawn once on black and once on white: where the two differ, the background shows through, which
// gives each pixel's coverage; on black the colour is already multiplied by it.
Picture Matte(const std::vector<std::uint8_t>& onBlack, const std::vector<std::uint8_t>& onWhite,
              const glm::ivec2& drawn) {
    Picture picture;
    // `drawn` must be a whole multiple of kSupersample; otherwise the last rows and columns would
    // map outside the picture.
    picture.size = drawn / kSupersample;
    picture.pixels.assign(static_cast<std::size_t>(picture.size.x) * picture.size.y, glm::vec4(0.0f));
    const float share = 1.0f / static_cast<float>(kSupersample * kSupersample);
    for (int y = 0; y < drawn.y; ++y) {
        for (int x = 0; x < drawn.x; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * drawn.x + x) * 4;
            glm::vec3 black(0.0f);
            float through = 0.0f;
            for (int c = 0; c < 3; ++c) {
                black[c] = static_cast<float>(onBlack[at + c]) / 255.0f;
                through += (static_cast<float>(onWhite[at + c]) - static_cast<float>(onBlack[at + c])) / 255.0f;
            }
            // Where only background shows, the channels differ by 1 each, `through` is 3 and alpha
            // is 0. A sample of 0.4 on black and 0.9 on white differs by 0.5, which gives alpha
            // 0.5 with the premultiplied colour 0.4.
            const float alpha = std::clamp(1.0f - through / 3.0f, 0.0f, 1.0f);
            const std::size_t target =
                static_cast<std::size_t>(y / kSupersample) * picture.size.x + x / kSupersample;
            // Each 4 x 4 block adds sixteenths to one pixel. The colour is held to alpha because a
            // premultiplied colour cannot exceed its coverage, though rounding to bytes may make
            // it seem to.
            picture.pixels[target] += glm::vec4(glm::min(black, glm::vec3(alpha)), alpha) * share;
        }
    }
    return picture;
}

// A dark ring around the model, under it.
void Outline(Picture& picture) {
    const int reach = static_cast<int>(std::ceil(kOutline));
    // Kept apart from the picture until the scan is over: written straight into the pixels, the
    // outline would be read as part of the model and grow from itself.
    std::vector<float> ring(picture.pixels.size(), 0.0f);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            float cover = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= picture.size.x || sy >= picture.size.y) {
                        continue;
                    }
                    // Fades the ring over its last pixel: a neighbour 2 pixels away counts fully,
                    // one 3 away by half, and one at (3, 2), about 3.6 away, not at all.
                    const float weight = std::clamp(kOutline + 0.5f - std::hypot(static_cast<float>(dx),
                                                                               static_cast<float>(dy)),
                                                    0.0f, 1.0f);
                    // The strongest neighbour decides, not the sum, so the ring's coverage cannot
                    // exceed 1.
                    cover = std::max(cover, picture.pixels[static_cast<std::size_t>(sy) * picture.size.x + sx].w * weight);
                }
            }
            ring[static_cast<std::size_t>(y) * picture.size.x + x] = cover;
        }
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        glm::vec4& pixel = picture.pixels[i];
        // The ring fills only what the model leaves open: with ring 0.8 and model 0.25 it adds
        // 0.6, for 0.85 in all. Fully covered pixels do not change.
        const float under = ring[i] * (1.0f - pixel.w);
        pixel += glm::vec4(kOutlineColor * under, under);
    }
}

// PNG stores colour that is not multiplied by alpha. A premultiplied 0.4 at coverage 0.5 becomes
// 0.8, stored as 204. Fully transparent pixels are set to black, which avoids dividing by zero.
std::vector<std::uint8_t> Straight(const Picture& picture) {
    std::vector<std::uint8_t> rgba(picture.pixels.size() * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const glm::vec4& pixel = picture.pixels[i];
        const glm::vec3 color = pixel.w > 0.0f ? glm::vec3(pixel) / pixel.w : glm::vec3(0.0f);
        for (int c = 0; c < 3; ++c) {
            rgba[i * 4 + c] = static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
        }
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel.w, 0.0f, 1.0f) * 255.0f));
    }
    return rgba;
}

// Returns an empty text on success, like Shoot, which passes the result on.
std::string WriteNote(const std::filesystem::path& path, const std::string& note) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << note << '\n';
    return stream ? std::string() : "cannot write " + path.string();
}

// Borrows the content and the renderer, which must both outlive it. Every model shot stays in the
// scene as an inactive root.
class Studio {
public:
    Studio(app::GameContent& content, engine::GlRenderer& renderer) : _content(content), _renderer(renderer) {
        _scene = &_engine.Scenes().CreateScene("WeaponIcons", 0);
        _engine.Scenes().SetActiveScene(*_scene);
        _scene->AddRoot(Lighting());
        // The camera node keeps its default place and rotation, since Frame moves the model and
        // not the camera.
        engine::Node& eye = _scene->AddRoot(std::make_unique<engine::Node>("Camera"));
        _camera = &eye.AddComponent<engine::Camera>();
        // Matte works only against a uniform background of known colour, so nothing else may be
        // drawn behind the model.
        _camera->clearFlags = engine::CameraClearFlags::SolidColor;
    }

    // An empty text when written, else what went wrong.
    std::string Shoot(const WeaponData& weapon, std::string& picturePath) {
        engine::ContentReport& report = _content.Report();
        const std::optional<engine::SpriteDefinition> sprite =
            engine::SpriteLibrary::ReadDefinition(_content.Root(), weapon.Sprite.Path, report);
        if (!sprite) {
            return fmt::format("{}.json cannot be read", weapon.Sprite.Path);
        }
        if (sprite->image.empty()) {
            return fmt::format("{}.json: image: names no picture to draw {} into", weapon.Sprite.Path,
                               weapon.WeaponPrefab.Path);
        }
        const engine::Node* model = _content.Templates().Get(weapon.WeaponPrefab.Path, report).root;
        if (model == nullptr) {
            return fmt::format("{} cannot be read", weapon.WeaponPrefab.Path);
        }
        picturePath = sprite->image;
        // The sprite's inset is taken off twice per axis: 256 x 128 with an inset of 2 is drawn as
        // 252 x 124. The minimum of 8 keeps a large inset from giving an empty or negative size.
        const glm::ivec2 size = glm::max(sprite->PixelSize() - glm::ivec2(2.0f * sprite->imageInset), glm::ivec2(8));
        // The pose goes on a parent node, so the transform of the model's own root is kept.
        auto posed = std::make_unique<engine::Node>("Posed");
        posed->AdoptChild(app::GalleryCopy::Of(*model).root);
        // Has to come before the node is moved into the scene, after which `posed` is empty.
        Frame(*posed, *_camera, size);
        engine::Node& shown = _scene->AddRoot(std::move(posed));
        const glm::ivec2 drawn = size * kSupersample;
        _engine.GetInput().SetScreenSize(drawn);
        std::vector<std::uint8_t> onBlack;
        std::vector<std::uint8_t> onWhite;
        // The two frames may differ in nothing but the background: any movement between them would
        // be taken for transparency.
        const bool drew = Draw(_renderer, _engine, *_camera, {0.0f, 0.0f, 0.0f, 1.0f}, drawn, onBlack) &&
                          Draw(_renderer, _engine, *_camera, {1.0f, 1.0f, 1.0f, 1.0f}, drawn, onWhite);
        shown.SetActive(false);  // out of the next weapon's picture
        if (!drew) {
            return fmt::format("the renderer drew no {}x{} picture", drawn.x, drawn.y);
        }
        Picture picture = Matte(onBlack, onWhite, drawn);
        Outline(picture);
        const std::filesystem::path file = _content.Root().FullPath(picturePath);
        std::filesystem::create_directories(file.parent_path());
        if (std::string problem = engine::PngWriter::Write(file, picture.size, Straight(picture)); !problem.empty()) {
            return problem;
        }
        const std::optional<std::string> bytes = _content.Root().ReadText(weapon.WeaponPrefab.Path, report);
        // Written only after the picture, so a picture that failed does not get a new note.
        return WriteNote(_content.Root().FullPath(app::WeaponPictures::NotePath(picturePath)),
                         app::WeaponPictures::Note(bytes.value_or(""), weapon.WeaponPrefab.Path));
    }

private:
    app::GameContent& _content;
    engine::GlRenderer& _renderer;
    // Owns the scene and the camera that the two pointers below refer to.
    engine::Engine _engine;
    engine::Scene* _scene = nullptr;
    engine::Camera* _camera = nullptr;
};

}  // namespace

WeaponIconMaker::Outcome WeaponIconMaker::Make(const std::filesystem::path& contentDirectory) {
    Outcome outcome;
    if (std::string problem = app::GameContent::CheckFolder(contentDirectory); !problem.empty()) {
        outcome.Error = problem;
        return outcome;
    }
    app::GameContent content(contentDirectory);
    content.LoadAll();
    if (const engine::ContentProblem* first = content.Report().FirstError()) {
        outcome.Error = fmt::format("the content has {} error(s), the first: {}", content.Report().ErrorCount(),
                                    first->Format());
        return outcome;
    }
    const WeaponsDataContainer* weapons = content.Data().Configs().WeaponsDataContainer.Get();
    if (weapons == nullptr) {
        outcome.Error = "the content has no weapon list";
        return outcome;
    }
    // Tested after the content, so errors in the content are reported even on a machine without a
    // display.
    if (!engine::SdlWindow::DisplayAvailable()) {
        outcome.Error = "no display to draw on (run it under xvfb-run -a)";
        return outcome;
    }
    std::string problem;
    // Declared before the renderer and so destroyed after it: the renderer draws through the
    // window's GL context.
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open({{256, 256}, false, false, "Weapon icons"}, problem);
    if (!window) {
        outcome.Error = problem;
        return outcome;
    }
    engine::GlRendererOptions options;
    // Draw reads each frame back after rendering it, which needs the frame to be kept.
    options.keepLastFrame = true;
    engine::ContentReport spriteReport;
    std::unique_ptr<engine::GlRenderer> renderer =
        engine::GlRenderer::Create(content.Root(), spriteReport, problem, options);
    if (!renderer) {
        outcome.Error = problem;
        return outcome;
    }
    Studio studio(content, *renderer);
    for (const WeaponData& weapon : weapons->Weapons()) {
        std::string picturePath;
        // `picturePath` is used only on success: Shoot can fail before setting it, or after
        // setting it but before the file is written.
        if (std::string failed = studio.Shoot(weapon, picturePath); !failed.empty()) {
            outcome.Error = failed;
            return outcome;
        }
        outcome.Written.push_back(picturePath);
    }
    // Reached only when every weapon has its picture and note; an empty weapon list also ends
    // here, with nothing written.
    outcome.IsOk = true;
    return outcome;
}

}  // namespace Tarnwick
