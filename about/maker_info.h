#pragma once
// Who made the game and where to find them: every name, address and date that the about and
// licence windows show or open lives here and nowhere else.
#include <QString>

#include "platform/product_name.h"

namespace maker {

inline const QString kTitle = QString::fromLatin1(product::kDisplayName);
inline const QString kAuthorName = QStringLiteral("Orrin Vale");
inline const QString kDateText = QStringLiteral("December 2025");
// Shown by the about window's link and the licence text; opened over plain http.
inline const QString kWebDomain = QStringLiteral("www.example.com");
inline const QString kSupportEmail = QStringLiteral("support@example.com");
// The payment service's donation page: https://<host>/donate/?hosted_button_id=<id>.
inline const QString kDonationHost = QStringLiteral("www.example.org");
inline const QString kDonationButtonId = QStringLiteral("EXAMPLE7KESTROVA");

inline QString WebAddress() { return QStringLiteral("http://") + kWebDomain; }
inline QString DonationAddress() {
  return QStringLiteral("https://") + kDonationHost + QStringLiteral("/donate/?hosted_button_id=") + kDonationButtonId;
}

}  // namespace maker
