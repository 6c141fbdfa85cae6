#pragma once

#include "server/StandIn.h"
#include "server/game/Player.h"
#include "support/EngineTest.h"

namespace Testing {

// Talks to the stand-in in wrapped requests and the client's reply records, but without the game or a socket.
class WireTest : public EngineTest {
public:
    using Fields = std::vector<WebForm::Field>;

    // What one device knows of its account.
    struct Phone {
        std::string userKey;
        std::string loginKey;
        std::string memberId;
    };

    WireTest();

    // A new stand-in on the same data.
    void Restart();
    // Registers a player, and makes theirs the current phone.
    Phone Register(const std::string& nickname = "Clover");
    void Login();
    // A new player is in no guild: the current one takes up the neighbours' invitation to Clover Club.
    void JoinTheNeighboursGuild();

    // Any error fails the test.
    template <class Reply = Server::ResponseBase>
    Ref<Reply> Post(const std::string& command, const Fields& fields = {}) {
        const auto reply = FromJson<Reply>(_Exchange(command, fields));
        EXPECT_EQ(ToInt(reply->ErrorCode()), 0) << command << ": " << reply->Message();
        return reply;
    }
    // Expects that code, and no change of the state.
    void ExpectRefusal(MrlApp::ResponseCode code, const std::string& command, const Fields& fields = {});
    // The data of the reply's notices of one type, in order, as the farm's buttons are told their counts.
    static std::vector<std::string> NoticesOf(const Server::ResponseBase& reply, MrlApp::Types::NoticeType type) {
        std::vector<std::string> data;
        for (const auto& notice : reply.notices)
            if (notice->type == type) data.push_back(notice->data);
        return data;
    }
    // A control line; a refused one fails the test.
    std::string Control(const std::string& line);
    // Everything that is stored, as text.
    std::string StoredState() const;

    Phone phone;
    std::optional<Server::StandIn> standIn;

private:
    // The reply's JSON. A rejection in the envelope is moved into its header.
    std::string _Exchange(const std::string& command, const Fields& fields);
};

}  // namespace Testing
