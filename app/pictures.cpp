#include "pictures.h"

const QPixmap* CachedPicture::Get() {
  if (!picture_) {
    ++loadAttempts_;
    QPixmap loaded(path_);
    if (!loaded.isNull()) picture_ = std::make_unique<const QPixmap>(std::move(loaded));
  }
  return picture_.get();
}

// Resources are named without a file suffix; the image format is read from the data.
// The slots are never destroyed: a picture must not be torn down after the application object.
const QPixmap* KestrovaSpaceShip() {
  static auto* slot = new CachedPicture(QStringLiteral(":/pictures/KestrovaSpaceShip"));
  return slot->Get();
}

const QPixmap* DonatePayPal() {
  static auto* slot = new CachedPicture(QStringLiteral(":/pictures/DonatePayPal"));
  return slot->Get();
}
