// Handing an export's bytes to the file the reader chooses in the main window's save dialog.
#pragma once

class ByteChunks;
class TForm1;

// Shows SaveDialog1; on OK writes `bytes` whole to the chosen file, on cancel writes nothing. A
// file the program reads (the open database among them) is refused with a message, and a failed
// write leaves an earlier file as it was and raises the platform's file error. A relative name
// (the dialog gives one from "Компьютер") is a name in the working folder; with that folder
// removed, it and a name in the removed folder are refused by name before anything is written.
void SaveThroughDialog(TForm1& form, const ByteChunks& bytes);
