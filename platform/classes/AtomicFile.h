// Replacing a file all at once: readers see the old content or the new one, never a mix, and a
// save that fails or is interrupted leaves the old file as it was.
#pragma once

#include "Stream.h"

#include <functional>
#include <string>

// Write puts the new content into a stream on a fresh temporary file beside FileName, created
// exclusively under an unpredictable name (so nothing planted beside the file can redirect the
// save). The temporary takes the mode of the file it replaces, reaches the disk, and is renamed
// over it; the folder is synced after. A symbolic link is written through: the file it points at
// gets the new content and the link stays. Anything Write throws is passed on, with the old file
// untouched and the temporary gone.
// EFCreateError "Cannot create file "<FileName>". <reason>" when the temporary cannot be created or
// renamed; EWriteError when the content does not reach the disk.
void ReplaceFileAtomically(const std::string& FileName, const std::function<void(TStream&)>& Write);
