#pragma once
// The engine's line end as the window's text.
#include <QString>

#include "text.h"

inline QString LineEnd() { return QString::fromUtf8(text::kLineEnd.data(), static_cast<qsizetype>(text::kLineEnd.size())); }
