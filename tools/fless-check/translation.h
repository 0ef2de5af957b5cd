// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/fless-check/language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace flesscheck {

// The language every text is given in from now on; English until this is called.
void UseLanguage(Language language);
Language LanguageInUse();

// The message in the language in use, as gettext() gives it: the English message itself where the
// language's .po file has no translation for it. xgettext collects the messages by this name.
std::string_view Tr(std::string_view message);

// pattern with each "%N$s" replaced by the Nth argument, from 1, and "%%" by "%": the placeholders of a
// c-format message, which name their argument so that a translation may put them in another order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace flesscheck
