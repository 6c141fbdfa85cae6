#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {
class ClickEvents;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// The web host's bridge, the terms text, and the spend confirmation with the message that follows it.
class TestScene132Root : public Component {
public:
    struct JsImageResult {
        std::string img;
        int w = 0;
        int h = 0;
        FIELDS(img, w, h);
    };

    // From the web host: a picture in Base64. A bad one is dropped and the picture stays.
    void _OnWebGLImageResult(const std::string& data);

private:
    void OnBegin() override;
    void OnDestroy() override;
    Routine _Start();
    Routine _OnOfficialInfo();
    Routine _OnImageRender();
    Routine _OnAgreeText();
    Routine _OnActModal();

    Ref<Parts::ClickEvents> _clickEvents;
};

// Waits for the game, and does nothing else.
class TestScene132WebRequest : public Component {
    void OnBegin() override;
};

// Shows its scene and nothing more.
class Test157Scene : public Component {
public:
    Routine GlobalWait();
};

// An in-app web view of the page that the developer setting names.
class TestScene132WebView : public Component {
    void OnBegin() override;
    Routine _Start();
};

// A plain record; nothing makes one.
struct PhotoEntry : Object {
    std::int64_t Id = 0;
    std::string Title;
    std::int64_t Date = 0;
    std::string Comment;
    std::string Image;
    const std::vector<std::string>& Tags() const { return _tags; }

private:
    std::vector<std::string> _tags;
};

}  // namespace MrlApp::Tests
