// The saved state of the current user, kept between runs in the store (TKRRegistry) under one key: the
// main window's values, the language and the rates' address. This is the one place that reads and writes it.
#pragma once

#include <QString>

#include "settings/Language.h"
#include "settings/Params.h"

// The store's key of this version's saved state, "Software/Korvel/Velmora/<major>.<minor>/State": a release
// whose version begins differently keeps its state apart, under the key of its major and minor version.
QString SavedStateKey();
QString SavedStateKey(int major, int minor);

// Every value missing from the store, or stored with the wrong type, has its default; the data file's
// default is `defaultDataFile`.
TParams ReadSavedState(const QString& defaultDataFile);
void WriteSavedState(const TParams& state);

// Where the rates come from unless the saved state names another address.
inline constexpr const char* CnbRatesAddress =
    "https://www.cnb.cz/cs/financni-trhy/devizovy-trh/kurzy-devizoveho-trhu/kurzy-devizoveho-trhu/"
    "denni_kurz.txt";

// The address the rates are fetched from: the value "RatesAddress" of the saved state, or CnbRatesAddress.
QString RatesAddress();

// The user's choice of language (the value "Language"); System when none is kept or the value is not known.
TLanguage SavedLanguage();
void SaveLanguage(TLanguage language);
