#pragma once

namespace Corvella::Scripts {

enum class Language { ENGLISH, FRENCH, GERMAN, SPANISH, RUSSIAN, INDONESIAN, PORTUGUESE, ITALIAN, KOREAN, JAPANESE };

}  // namespace Corvella::Scripts
