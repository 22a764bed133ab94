/*
 * Builds what the cells of the laid-out pages show, in two passes. The first makes one exhibit per
 * cell, looking up its template and, for a model, copying, arming and measuring it; the second
 * levels the scales within shared-scale sections, and has to wait until the models of all pages
 * are measured. Exhibits point into the sections and at the library's nodes instead of owning
 * them, so both must stay in place as long as the exhibits are used. Only model copies belong to
 * the exhibit.
 */
#include "app/gallery/GalleryExhibits.h"

#include <algorithm>
#include <map>

#include "app/gallery/GalleryCopy.h"
#include "app/gallery/GalleryRig.h"
#include "app/gallery/GalleryView.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

constexpr float kFill = 0.9f;        // share of the picture a model fills
constexpr float kThinShare = 0.06f;  // thinner than this share of its width: flat or a card

GalleryExhibit::Pose PoseOf(const MeshBounds& bounds) {
    // Flat is tested first, so a low slab never counts as a card. A 2 x 0.1 x 2 model is flat (0.1
    // < 0.12); one 1 wide, 2 tall and 0.01 deep is a card (0.01 < 0.06). Empty bounds have size
    // zero, pass neither strict test and come out as Turning.
    const glm::vec3 size = bounds.Size();
    if (size.y < kThinShare * std::max(size.x, size.z)) {
        return GalleryExhibit::Pose::Flat;
    }
    if (size.z < kThinShare * size.x) {
        return GalleryExhibit::Pose::Card;
    }
    return GalleryExhibit::Pose::Turning;
}

// The scale at which a model fills a picture of that world size.
float FitScale(const MeshBounds& bounds, GalleryExhibit::Pose pose, const glm::vec2& pictureSize) {
    if (bounds.empty) {
        return 1.0f;
    }
    const glm::vec3 size = bounds.Size();
    // A turning model sweeps a circle, so its width is the diameter and not size.x: a 1 x 1
    // footprint needs about 1.41.
    glm::vec2 shown(2.0f * bounds.turningRadius, size.y);
    switch (pose) {
        case GalleryExhibit::Pose::Flat:
            // Spinning in its own plane, it can reach the full diameter both across and up.
            shown = glm::vec2(2.0f * bounds.turningRadius);
            break;
        case GalleryExhibit::Pose::Card:
            shown = glm::vec2(size.x, size.y);
            break;
        case GalleryExhibit::Pose::Turning:
            break;
    }
    // Keeps the divisions below from dividing by zero for a model without width or height.
    shown = glm::max(shown, glm::vec2(1e-3f));
    // The tighter direction decides: a 2 x 1 model in a 4 x 3 picture gets 0.9 * min(2, 3) = 1.8.
    return kFill * std::min(pictureSize.x / shown.x, pictureSize.y / shown.y);
}

void MakeModel(GalleryExhibit& exhibit, const engine::Node& original, const glm::vec2& pictureSize,
               const engine::Node* weapon) {
    GalleryCopy::Copy copy = GalleryCopy::Of(original);
    // A character is shown armed, its left hand on the grip, as it stands in a fight.
    if (weapon != nullptr) {
        // Each model gets a weapon copy of its own, since the mount takes ownership. The result
        // can be ignored: a model without a mount just stays unarmed.
        GalleryRig::MountWeapon(*copy.root, GalleryCopy::Of(*weapon).root);
    }
    // The cell places the model.
    copy.root->SetLocalPose(glm::vec3(0.0f), engine::Quaternions::kIdentity);
    exhibit.kind = GalleryExhibit::Kind::Model;
    exhibit.standIns = copy.standIns;
    // Measured only now, with the weapon in hand and the root's place cleared, so that the weapon
    // counts towards the fit and the template's own position does not.
    exhibit.bounds = MeshBounds::Of(*copy.root);
    exhibit.pose = PoseOf(exhibit.bounds);
    exhibit.scale = copy.standIns ? 1.0f : FitScale(exhibit.bounds, exhibit.pose, pictureSize);
    exhibit.model = std::move(copy.root);
}

GalleryExhibit Exhibit(const GallerySection& section, const GalleryCell& cell,
                       engine::TemplateLibrary& templates, engine::ContentReport& report,
                       const GalleryView& view, const engine::Node* weapon) {
    GalleryExhibit exhibit;
    exhibit.entry = &section.entries[cell.entry];
    exhibit.section = &section;
    exhibit.area = cell.area;
    if (exhibit.entry->templatePath.empty()) {
        exhibit.kind = GalleryExhibit::Kind::Icon;
        return exhibit;
    }
    const engine::Node* original = templates.Get(exhibit.entry->templatePath, report).root;
    // The kind is still Missing, its default, so a failed template needs nothing more set.
    if (original == nullptr) {
        return exhibit;
    }
    // Asked before a model is made: a template with both meshes and particles is played as an
    // effect, never copied here.
    if (GalleryCopy::HasEffects(*original)) {
        exhibit.kind = GalleryExhibit::Kind::Effect;
        exhibit.effect = original;
        return exhibit;
    }
    // The model is fitted to the picture above the label, converted to world units because its
    // bounds are in those.
    MakeModel(exhibit, *original, view.WorldSize(GalleryLayout::PictureArea(cell.area).Size()), weapon);
    return exhibit;
}

// Both passes of ShareScales use this same test, which is why the lookup with at() in the second
// always finds its section.
bool SharesScale(const GalleryExhibit& exhibit) {
    return exhibit.kind == GalleryExhibit::Kind::Model && !exhibit.standIns && exhibit.section->sharedScale;
}

// Every model of a shared-scale section takes the smallest of their own fitting scales.
void ShareScales(std::vector<std::vector<GalleryExhibit>>& pages) {
    // Keyed by section and not by page, so a section that runs over several pages still has one
    // scale.
    std::map<const GallerySection*, float> shared;
    for (const auto& page : pages) {
        for (const GalleryExhibit& exhibit : page) {
            if (SharesScale(exhibit)) {
                // try_emplace keeps an entry that is already there, so the first model sets the
                // value and later ones can only lower it: 1.8, 1.2, 1.5 ends at 1.2.
                const auto found = shared.try_emplace(exhibit.section, exhibit.scale).first;
                found->second = std::min(found->second, exhibit.scale);
            }
        }
    }
    for (auto& page : pages) {
        for (GalleryExhibit& exhibit : page) {
            if (SharesScale(exhibit)) {
                exhibit.scale = shared.at(exhibit.section);
            }
        }
    }
}

// The weapon characters hold in the gallery: the last of the chain, the best one.
const engine::Node* HeldWeapon(const std::vector<GallerySection>& sections, engine::TemplateLibrary& templates,
                               engine::ContentReport& report) {
    const GalleryEntry* last = nullptr;
    for (const GallerySection& section : sections) {
        for (const GalleryEntry& entry : section.entries) {
            // No break here: a later match replaces an earlier one, so the order of sections and
            // entries decides. Without a match, or if the template fails to load, the result is
            // null and models stay unarmed.
            if (entry.templatePath.starts_with(GalleryCatalog::kWeaponsFolder)) {
                last = &entry;
            }
        }
    }
    return last != nullptr ? templates.Get(last->templatePath, report).root : nullptr;
}

}  // namespace

std::vector<std::vector<GalleryExhibit>> GalleryExhibits::Collect(const std::vector<GallerySection>& sections,
                                                                  const std::vector<GalleryPage>& pages,
                                                                  engine::TemplateLibrary& templates,
                                                                  engine::ContentReport& report,
                                                                  const GalleryView& view) {
    std::vector<std::vector<GalleryExhibit>> exhibits(pages.size());
    const engine::Node* weapon = HeldWeapon(sections, templates, report);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const GalleryCell& cell : pages[p].cells) {
            // Cells name their section by index, so the pages must have been laid out from this
            // same list of sections.
            exhibits[p].push_back(Exhibit(sections[cell.section], cell, templates, report, view, weapon));
        }
    }
    ShareScales(exhibits);
    return exhibits;
}

}  // namespace app
