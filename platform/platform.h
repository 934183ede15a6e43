#pragma once

namespace platform {

class Archive;
class Device;
class Files;
class Font;
class Http;
class Preferences;
class Speaker;
class UrlOpener;

/// The services that a host lends to the game.
struct Platform {
    Archive* content = nullptr;
    Device* device = nullptr;
    Files* files = nullptr;
    Font* font = nullptr;
    Http* http = nullptr;
    Preferences* preferences = nullptr;
    Speaker* speaker = nullptr;
    UrlOpener* urls = nullptr;
};

}  // namespace platform
