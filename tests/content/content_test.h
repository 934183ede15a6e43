#pragma once

#include "core/save/areas.h"
#include "home/story/load_conversations.h"
#include "tests/support/game_test.h"

namespace Corvella::Scripts {

class MyAreaController;

/// Goes through everything that the game ships, on a map with nothing going on.
class Content : public GameTest {
protected:
    void OpenMap();
    /// Puts an area on the map, from the file host's bundle when it is not built in.
    Ref<MyAreaController> ShowArea(AREAS area);

    /// The areas that can be played.
    static std::vector<AREAS> Areas();
    /// The conversations of all areas, each from its START to its END.
    static std::vector<std::vector<ConversationData>> Conversations();
    /// The templates that are meant to be used whole. The others are parts of these and of the scenes.
    static std::vector<std::string> WholeTemplates();
    /// The file that the build's file host serves at an address.
    static std::string Hosted(const std::string& url);
};

}  // namespace Corvella::Scripts
