// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one new note's picture costs: finding it in the store and decoding it, against a bare
// libjpeg decode of the same bytes with nothing of ours around it.
#include <benchmark/benchmark.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <optional>
#include <vector>

#include "JpegDecoder.h"
#include "LoadJPEGResource.h"
#include "PictureStore.h"

namespace {

using stavello::Picture;

constexpr const char* NoteName = "rhc5";
constexpr auto Scale = stavello::PictureScale::Single;

void LookupAndDecode(benchmark::State& state) {
  std::optional<Picture> holder;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stavello::LoadJPEGResource(NoteName, holder, Scale));
  }
}
BENCHMARK(LookupAndDecode);

void DecodeOnly(benchmark::State& state) {
  const auto bytes = stavello::FindStoreEntry(NoteName, Scale)->bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stavello::DecodeJpeg(bytes));
  }
}
BENCHMARK(DecodeOnly);

void BareLibjpegDecode(benchmark::State& state) {
  const auto bytes = stavello::FindStoreEntry(NoteName, Scale)->bytes;
  for (auto _ : state) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> rgb(std::size_t{info.output_width} * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = rgb.data() + std::size_t{info.output_scanline} * info.output_width * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BareLibjpegDecode);

}  // namespace

BENCHMARK_MAIN();
