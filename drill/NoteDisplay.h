#pragma once

#include <optional>

#include "NoteName.h"
#include "Picture.h"

namespace stavello {

class PictureSlots;

// Puts notes on screen. It decodes the two staffs once, when it is made, and holds them with
// the picture of the note now shown: three pictures however many notes come.
class NoteDisplay {
 public:
  // Throws PictureError if a staff picture is missing or does not decode.
  explicit NoteDisplay(PictureSlots& slots);

  // Shows the staff of the name's hand, unless it is already up, then the note's picture if
  // there is one, and returns whether there was. Without a picture the note slot keeps what it
  // showed.
  bool ShowNote(const NoteName& name);

  const std::optional<Picture>& noteImage() const { return FNoteImage; }

 private:
  static Picture loadStaff(const char* name);
  void showStaff(Hand hand);

  PictureSlots& FSlots;
  Picture FRightHandStaff;
  Picture FLeftHandStaff;
  std::optional<Picture> FNoteImage;
  std::optional<Hand> FStaffShown;  // none until the first note
};

}  // namespace stavello
