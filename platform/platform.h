/*
 * Bundles plain pointers to the host's services, none of which the struct owns or deletes. Forward
 * declarations suffice for pointers, so including this does not pull in the services' own headers.
 */
#pragma once

namespace platform {

class Analytics;
class Archive;
class Consent;
class Device;
class FallbackAds;
class Files;
class Font;
class Http;
class Preferences;
class PrimaryAds;
class ShareSheet;
class Speaker;
class Store;
class UrlOpener;

/// The services that a host lends to the game.
struct Platform {
    // Each pointer is null until the host sets it.
    Analytics* analytics = nullptr;
    Archive* content = nullptr;
    Device* device = nullptr;
    Files* files = nullptr;
    Font* font = nullptr;
    Http* http = nullptr;
    Preferences* preferences = nullptr;
    Speaker* speaker = nullptr;
    UrlOpener* urls = nullptr;

    Consent* consent = nullptr;
    PrimaryAds* primaryAds = nullptr;
    FallbackAds* fallbackAds = nullptr;
    ShareSheet* shareSheet = nullptr;
    Store* store = nullptr;
};

}  // namespace platform
