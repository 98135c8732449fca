#pragma once
// The code the character types: long enough that steady tapping near the centre finishes it
// with a few seconds left, and far out of reach of an idle player (2 characters a second).
#include <string_view>

namespace tt {

inline constexpr std::string_view kVirusCode =
    "// payload 2.7\n"
    "#include <bank.h>\n"
    "#include <vault.h>\n"
    "\n"
    "int main(void) {\n"
    "  link c = open(\"10.0.0.7\");\n"
    "  login(c, \"admin\", \"****\");\n"
    "  while (!root(c)) {\n"
    "    c.port++;\n"
    "    bypass(c.firewall);\n"
    "  }\n"
    "  vault v = find(c, \"GOLD\");\n"
    "  for (int i = 0; i < v.n; i++)\n"
    "    copy(v.acct[i], WALLET);\n"
    "  mute(c.alarm);\n"
    "  if (c.guard.awake)\n"
    "    distract(c.guard, PIZZA);\n"
    "  wipe(c.logs);\n"
    "  hide(c, TRACE_OFF);\n"
    "  send(WALLET, \"$$$\");\n"
    "  plant(c, BACKDOOR);\n"
    "  steal(c.cookies);\n"
    "  close(c);\n"
    "  return 0;\n"
    "}\n"
    "/* upload: virus.exe */\n"
    "upload(c.core, SELF);\n"
    "spread(c.net, ALL);\n"
    "while (uploading)\n"
    "  keep_calm();\n"
    "print(\"HACKED!\");\n";

}  // namespace tt
