#pragma once

#include <memory>
#include <vector>

#include "app/gallery/GalleryCatalog.h"
#include "app/gallery/GalleryLayout.h"
#include "app/gallery/MeshBounds.h"
#include "engine/math/Rect.h"

namespace engine {
class ContentReport;
class Node;
class TemplateLibrary;
}  // namespace engine

namespace app {

class GalleryView;

// What one cell of a page shows, ready to go into the scene.
struct GalleryExhibit {
    enum class Kind {
        Icon,     // a sprite, which the page's canvas draws
        Model,    // a copy of a template that draws, shown still or turning
        Effect,   // a template of particles or lines, played in a loop
        Missing,  // a template that failed to load: only its label is shown
    };
    // How a model is best shown.
    enum class Pose {
        Turning,  // upright, turning about up
        Flat,     // lying on the ground (a hole): tilted up toward the camera, spinning in its plane
        Card,     // a flat upright picture (a health bar): faces the camera, still
    };

    Kind kind = Kind::Missing;
    const GalleryEntry* entry = nullptr;
    const GallerySection* section = nullptr;
    engine::Rect area;  // the whole cell, in page units

    // Model: the copy, its root's place cleared, with its extent, its pose and the scale it is
    // shown at. Stand-ins keep their true size: grown to fill a cell, a hit zone would pass for a
    // crate.
    std::unique_ptr<engine::Node> model;
    bool standIns = false;
    MeshBounds bounds;
    Pose pose = Pose::Turning;
    float scale = 1.0f;

    // Effect: the template itself, outside any scene; the loop copies it at every play.
    const engine::Node* effect = nullptr;
};

// The step from the laid-out pages to the scene: looks up every cell's template, copies and
// measures each model once, and settles the scales (in a section of one shared scale, the largest at
// which every model of the section fits, so that builds can be compared).
class GalleryExhibits {
public:
    // One list per page, one exhibit per cell, in the pages' order. view: any page's, to convert
    // page units to world units (every page has the same).
    static std::vector<std::vector<GalleryExhibit>> Collect(const std::vector<GallerySection>& sections,
                                                            const std::vector<GalleryPage>& pages,
                                                            engine::TemplateLibrary& templates,
                                                            engine::ContentReport& report,
                                                            const GalleryView& view);
};

}  // namespace app
