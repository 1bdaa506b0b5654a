#include "platform/PictureFit.h"

#include <algorithm>
#include <cmath>

PictureRect FitPicture(int surfaceWidth, int surfaceHeight, int logicalWidth, int logicalHeight) {
  PictureRect rect;
  if (surfaceWidth <= 0 || surfaceHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return rect;
  // One scale for both sides, the smaller of the two ratios, so the whole picture fits.
  double scale = std::min(double(surfaceWidth) / logicalWidth, double(surfaceHeight) / logicalHeight);
  rect.width = std::min(surfaceWidth, int(std::lround(logicalWidth * scale)));
  rect.height = std::min(surfaceHeight, int(std::lround(logicalHeight * scale)));
  rect.x = (surfaceWidth - rect.width) / 2;
  rect.y = (surfaceHeight - rect.height) / 2;
  return rect;
}

bool SurfaceToLogical(int surfaceWidth, int surfaceHeight, int logicalWidth, int logicalHeight, int x, int y,
                      int16_t& logicalX, int16_t& logicalY) {
  PictureRect picture = FitPicture(surfaceWidth, surfaceHeight, logicalWidth, logicalHeight);
  if (picture.width <= 0 || picture.height <= 0) return false;
  // The same rounded rectangle as the drawing's, so a point reads as the unit drawn under it.
  double lx = std::trunc(double(x - picture.x) * logicalWidth / picture.width);
  double ly = std::trunc(double(y - picture.y) * logicalHeight / picture.height);
  logicalX = int16_t(std::clamp(lx, 0.0, double(logicalWidth - 1)));
  logicalY = int16_t(std::clamp(ly, 0.0, double(logicalHeight - 1)));
  return true;
}
