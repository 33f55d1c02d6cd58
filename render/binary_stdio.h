#pragma once

// Makes standard input and output carry bytes unchanged: the window and the renderer speak in
// binary frames, which a text-mode stream would alter (line ends, an end-of-file byte). One
// file per platform.
void use_binary_stdio();
