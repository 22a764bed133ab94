#pragma once

#include <string>
#include <vector>

#include "core/ResultPanel.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {
class Text;
}

namespace Tarnwick {

// The defeat screen: the number of the level just lost, advice the player can follow on the board
// that comes, and the way back into the level through that board.
class LosePanel : public ResultPanel {
public:
    // What the board allows before the retry.
    enum class Advice { Merge, Buy, Earn };

    LosePanel() = default;
    LosePanel(const LosePanel& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<LosePanel>& fields);

    // Also says what the player can do next.
    void Enable() override;
    Advice CurrentAdvice() const;

protected:
    engine::Button* PanelButton() const override;
    LevelLoadingType NextLoading() const override { return LevelLoadingType::Restart; }

private:
    const std::string& AdviceText(Advice advice) const;

    engine::Handle<engine::Button> _restartButton;
    // The message's layers (shadow, outline, face) all show the same line.
    std::vector<engine::Handle<engine::Text>> _messageTexts;
    std::string _mergeAdvice;
    std::string _buyAdvice;
    std::string _earnAdvice;
};

}  // namespace Tarnwick
