/*
 * Two debug scenes that pass a text between them as a scene argument. Each waits for GameManager,
 * fills its body text from the argument if one came, and then hooks its buttons. The first scene
 * also puts the typed text into a two-button dialog, and the answer rewrites the body. Nothing is
 * kept in members, so the button handlers carry what they need in their captures.
 */
#include "debug/TestScene132HelloWorld.h"

#include "api/SceneSystemErrorConfirm.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132HelloWorld);
REGISTER_COMPONENT(TestScene132HelloWorld2);

std::string TestScene132HelloWorld::_InputText() const {
    return Owner()->Require<SceneObject>("Input_Text")->Require<Text>("Text")->GetText();
}

Routine TestScene132HelloWorld::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    const auto argument = GetArguments<TestScene132HelloWorldArgument>();
    // Opened with no argument, the scene starts from an empty text.
    const std::string text = argument ? argument->text : std::string();
    const auto body = Require<Text>("Txt_Body");
    body->SetPlainText(text);
    Owner()->Require<SceneObject>("Input_Text")->Require<Text>("Text")->SetPlainText(text);

    Require<Button>("Btn_ChgScene")->onClick.Add(Owner(), Bind(this, [this] {
                                                     // Built anew on each press, so it carries the text
                                                     // as it stands then, not as it was at start.
                                                     const auto next = Make<TestScene132HelloWorldArgument>();
                                                     next->text = _InputText();
                                                     // Refused: the changer takes no scene whose name says "Test".
                                                     GameManager::SceneChange(SceneId::TestScene132HelloWorld2, next,
                                                                              {}, false);
                                                 }));
    Require<Button>("Btn_AddScene")->onClick.Add(Owner(), Bind(this, [this, body] {
                                                     // Taken once a press: the answer repeats the text
                                                     // the dialog asked about, even if the field has
                                                     // changed since.
                                                     const std::string typed = _InputText();
                                                     SceneSystemErrorConfirm::CreateTwoButton(
                                                         typed, Localize("肯定します"), Localize("拒否します"),
                                                         [body, typed] {
                                                             // The dialog may be answered after the body has
                                                             // gone, so the captured handle is tested first.
                                                             if (body)
                                                                 body->SetPlainText(typed + "\n" +
                                                                                    Localize("賛同を得た"));
                                                         },
                                                         [body, typed] {
                                                             if (body)
                                                                 body->SetPlainText(typed + "\n" +
                                                                                    Localize("拒否された"));
                                                         },
                                                         {}, SceneSystemErrorConfirm::ExType::Normal);
                                                 }));
}

Routine TestScene132HelloWorld2::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    // Stays only when no argument came; an argument with an empty text still blanks the body.
    std::string text = Localize("何も来てないよ");
    if (const auto argument = GetArguments<TestScene132HelloWorldArgument>()) text = argument->text;
    Require<Text>("Txt_Body")->SetPlainText(text);
    // The text is captured by copy, as the local ends with this routine. Each trip adds one star:
    // "abc" goes back as "abc★".
    Require<Button>("Btn_ChgScene")->onClick.Add(Owner(), [text] {
        const auto next = Make<TestScene132HelloWorldArgument>();
        next->text = text + "★";
        GameManager::SceneChange(SceneId::TestScene132HelloWorld, next, {}, false);
    });
}

}  // namespace MrlApp::Tests
