#pragma once
// The application's two pictures, loaded from its resources on first use and kept for the run.
#include <QPixmap>
#include <QString>
#include <memory>

// One process-wide cache slot. Empty until a load succeeds; while loading gives nothing, every
// request tries again. A filled slot is never replaced, and every caller gets the same picture.
class CachedPicture {
 public:
  explicit CachedPicture(QString path) : mPath(std::move(path)) {}
  // The cached picture, or null when loading gave none. A load for a device pixel ratio above 1
  // takes the picture's "@2x" version where there is one (its devicePixelRatio is then 2).
  const QPixmap* Get(qreal devicePixelRatio);
  int LoadAttempts() const { return mLoadAttempts; }

 private:
  QString mPath;
  std::unique_ptr<const QPixmap> mPicture;
  int mLoadAttempts = 0;
};

// The starship scene shown by the splash window.
const QPixmap* KestrovaSpaceShip();
// The donate button shown by the about window.
const QPixmap* DonatePayPal();
