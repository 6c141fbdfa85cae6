/*
 * Binds clicks for the title's dialogs, looks up the title's texts, and loads those texts either
 * for good or for an owner's lifetime.
 */
#include "title/TitleDialog.h"

#include "common/loader/LoadUnit.h"
#include "data/GameText.h"
#include "platform/ui/Button.h"

namespace MrlApp::Scenes::Title {

void BindButton(const Handle<Component>& owner, std::string_view path, MrlSE sound, const Callback<>& action) {
    owner->Require<Button>(path)->onClick.Add(owner, [sound, action] {
        GameManager::PlaySE(sound);
        action();
    });
}

std::string TitleText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_TITLE, id); }

Routine LoadTitleTexts() {
    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_TITLE)) co_await unit->Wait();
}

Routine BorrowTitleTexts(Handle<Object> owner) {
    const auto texts = GameManager::GameText;
    // Texts that were loaded before this call are not the owner's, so its end must not remove
    // them.
    if (texts->IsLoaded(TextLabel::FILE_TITLE)) co_return;
    co_await LoadTitleTexts();
    WhenDestroyed(owner, [texts] { texts->Remove(TextLabel::FILE_TITLE); });
}

}  // namespace MrlApp::Scenes::Title
