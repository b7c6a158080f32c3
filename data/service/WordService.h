#pragma once

#include <string>
#include <string_view>

#include "app/mvvm/Singleton.h"

// Texts by key from the master table "word": the first row with the keyword, "" when none.
class WordService : public Shared::Singleton<WordService> {
public:
    std::string GetWord(std::string_view key) const;

private:
    friend class Shared::Singleton<WordService>;
    WordService() = default;
};
