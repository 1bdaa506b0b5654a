/*
 * Compresses the whole signal in memory before the disk is touched, so a failed encoding leaves an
 * existing file as it was. Settings go in first, since lame_init_params acts on them; the samples
 * follow in chunks, the flush drains what the encoder still holds, and the finished info frame
 * overwrites its placeholder at the front of the buffer.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {
// Lets the unique_ptr close the encoder on every return path.
struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
}  // namespace

bool EncodeMp3(const std::string& path, const StereoSamples& samples, int vbrQuality) {
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  if (!lame) return false;
  lame_global_flags* gf = lame.get();
  lame_set_in_samplerate(gf, samples.sampleRate);
  lame_set_out_samplerate(gf, samples.sampleRate);
  lame_set_num_channels(gf, 2);
  lame_set_mode(gf, JOINT_STEREO);
  lame_set_VBR(gf, vbr_default);
  lame_set_VBR_quality(gf, float(vbrQuality));
  lame_set_bWriteVbrTag(gf, 1);
  // No ID3 tag: the info frame must be the first thing in the file.
  lame_set_write_id3tag_automatic(gf, 0);
  if (lame_init_params(gf) < 0) return false;

  const int count = int(samples.left.size());
  std::vector<unsigned char> out(size_t(1.25 * count + 7200) + 16384);
  size_t used = 0;
  constexpr int Chunk = 8192;
  // The last chunk takes the remainder: 20000 samples go in as 8192, 8192 and 3616.
  for (int start = 0; start < count; start += Chunk) {
    const int n = std::min(Chunk, count - start);
    const int written = lame_encode_buffer_ieee_float(gf, &samples.left[start], &samples.right[start], n,
                                                      out.data() + used, int(out.size() - used));
    if (written < 0) return false;
    used += size_t(written);
  }
  const int flushed = lame_encode_flush(gf, out.data() + used, int(out.size() - used));
  if (flushed < 0) return false;
  used += size_t(flushed);

  // LAME reserved the first frame for the info tag; fill it in now that the totals are known.
  unsigned char tag[2880];
  const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
  // A size above the array's means that LAME did not fill it.
  if (tagSize == 0 || tagSize > sizeof tag || tagSize > used) return false;
  std::copy(tag, tag + tagSize, out.begin());

  // With an error code nothing is thrown; a folder that could not be made shows up as a failed
  // fopen.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, used, file) == used;
  // fclose stands first so that it runs even after a short write; its result counts because
  // buffered bytes may fail only here.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}
