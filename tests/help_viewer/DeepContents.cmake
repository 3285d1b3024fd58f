# Writes the sources of a help file whose contents tree nests 100,000 levels deep, followed by one
# entry at the top; cmake -D OUT_DIR=... -P DeepContents.cmake. The contents file is compiled in as
# a plain file: the help compiler itself cannot walk such a tree.
set(_entry "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"deeper\"><param name=\"Local\" value=\"index.html\"></OBJECT>\n")
string(REPEAT "${_entry}" 100000 _open)
string(REPEAT "</UL>\n" 99999 _close)
file(WRITE "${OUT_DIR}/deep.hhc"
  "<HTML><BODY>\n${_open}${_close}<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"after\"><param name=\"Local\" value=\"index.html\"></OBJECT>\n</UL>\n</BODY></HTML>\n")
file(WRITE "${OUT_DIR}/index.html" "<html><head><title>Deep</title></head><body><p>Deep contents</p></body></html>\n")
file(WRITE "${OUT_DIR}/deep.hhp" "[OPTIONS]\nCompiled file=tavrine.chm\nDefault topic=index.html\n\n[FILES]\nindex.html\ndeep.hhc\n")
