#pragma once
// Puts everything the disassembler keeps between actions back as at program start.

namespace korv {

// The disassembly tables and their counters, the opcode and comment tables, the result lists,
// the exclude list, the navigation marks and colours, and the engine's kept state.
void resetDisassemblerState();

namespace diss {
// The engine's own kept state (defined with the decoder, which owns it). It takes the
// disassembly tables as cleared, so it is called after they are.
void resetEngineKeptState();
}  // namespace diss

}  // namespace korv
