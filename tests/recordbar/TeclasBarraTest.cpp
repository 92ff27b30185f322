// The function code of every key of a record bar.

#include "controls/Teclas.h"
#include "recordbar/Barra.h"

namespace {

// One key press and the result expected from it. The first fields are what EfectoTecla is given,
// and from codigo on they are what it must return. The cases below fill the struct by position, so
// a field moved here has to move in every case.
struct CasoTecla {
  const char* nombre;
  quint16 tecla;
  TShiftState shift;
  bool consulta;
  bool boton5;  // button 5 enabled (every other one is)
  bool desactivarEscape;
  int codigo;
  TEfectoTecla::TAccion accion;
  bool descartar;
  bool modificacion;
};

class CodigoDeTecla : public ::testing::TestWithParam<CasoTecla> {};

// Runs one case through EfectoTecla, which takes the state of the bar as arguments, so no screen
// or bar is needed.
TEST_P(CodigoDeTecla, SegunLaBarra) {
  const CasoTecla& c = GetParam();
  // The buttons are given as a question: is button n enabled? Only button 5 can be off, which is
  // enough to test a key whose button is missing.
  const TEfectoTecla e = EfectoTecla(c.tecla, c.shift, c.consulta, c.desactivarEscape,
                                     [&c](int n) { return n != 5 || c.boton5; });
  // Every case in the table is a key the bar handles, even where the code is 0. Keys that are not
  // handled have their own test at the end.
  EXPECT_TRUE(e.Manejada);
  EXPECT_EQ(e.Codigo, c.codigo);
  EXPECT_EQ(e.Accion, c.accion);
  EXPECT_EQ(e.Descartar, c.descartar);
  EXPECT_EQ(e.Modificacion, c.modificacion);
}

constexpr auto N = TEfectoTecla::Ninguna;
// The function keys have consecutive codes, so F(5) is F1 + 4. The cast is needed because the sum
// is an int.
constexpr quint16 F(int n) { return static_cast<quint16>(VK::F1 + n - 1); }

// On an ordinary bar a function key gives its number and Shift adds 100, so F5 is 5 and Shift+F5
// is 105, or 0 for both when button 5 is off. Shift+F12 is the exception: 12 with an action of its
// own, and 123 on a look-up bar. There, typed characters give their character code whichever key
// they come from: keypad 7 gives 55, the code of '7', and both point keys give 46. GoogleTest puts
// each nombre into the test's name, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Teclas, CodigoDeTecla,
    ::testing::Values(
        CasoTecla{"F5", F(5), 0, false, true, false, 5, N, false, false},
        CasoTecla{"F5SinBoton", F(5), 0, false, false, false, 0, N, false, false},
        CasoTecla{"MayusF5", F(5), ssShift, false, true, false, 105, N, false, false},
        CasoTecla{"MayusF5SinBoton", F(5), ssShift, false, false, false, 0, N, false, false},
        CasoTecla{"F1", F(1), 0, false, true, false, 1, N, false, false},
        CasoTecla{"F11", F(11), 0, false, true, false, 11, N, false, false},
        CasoTecla{"MayusF12", F(12), ssShift, false, true, false, 12, TEfectoTecla::TeclaF12, false, false},
        CasoTecla{"MayusF12Consulta", F(12), ssShift, true, true, false, 123, N, false, false},
        CasoTecla{"RePag", VK::Prior, 0, false, true, false, 31, N, false, false},
        CasoTecla{"AvPag", VK::Next, 0, false, true, false, 34, N, false, false},
        CasoTecla{"Inicio", VK::Home, 0, false, true, false, 33, N, false, false},
        CasoTecla{"Fin", VK::End, 0, false, true, false, 35, N, false, false},
        CasoTecla{"Izquierda", VK::Left, 0, false, true, false, 41, N, false, false},
        CasoTecla{"Derecha", VK::Right, 0, false, true, false, 42, N, false, false},
        CasoTecla{"Arriba", VK::Up, 0, false, true, false, 43, N, false, false},
        CasoTecla{"Abajo", VK::Down, 0, false, true, false, 44, N, false, false},
        CasoTecla{"Insertar", VK::Insert, 0, false, true, false, 45, N, true, false},
        CasoTecla{"Suprimir", VK::Delete, 0, false, true, false, 0, N, false, true},
        CasoTecla{"Control", VK::Control, 0, false, true, false, 17, N, false, false},
        CasoTecla{"Intro", VK::Return, 0, false, true, false, 13, TEfectoTecla::SiguienteControl, false, false},
        CasoTecla{"EscapeDesactivado", VK::Escape, 0, false, true, true, 27, N, false, false},
        CasoTecla{"EscapeCierra", VK::Escape, 0, false, true, false, 0, TEfectoTecla::CerrarPantalla, false, false},
        CasoTecla{"ConsultaEnie", VK::Oem3, 0, true, true, false, 209, N, false, true},
        CasoTecla{"ConsultaPuntoTeclado", VK::Decimal, 0, true, true, false, 46, N, false, true},
        CasoTecla{"ConsultaPunto", VK::OemPeriod, 0, true, true, false, 46, N, false, true},
        CasoTecla{"ConsultaSieteTeclado", VK::Numpad0 + 7, 0, true, true, false, 55, N, false, true},
        CasoTecla{"ConsultaLetra", 'K', 0, true, true, false, 'K', N, false, true},
        CasoTecla{"ConsultaEspacio", VK::Space, 0, true, true, false, 32, N, false, true},
        CasoTecla{"ConsultaInsertar", VK::Insert, 0, true, true, false, 45, N, true, false},
        CasoTecla{"ConsultaAbajo", VK::Down, 0, true, true, false, 0, TEfectoTecla::MoverRegistros, false, false},
        CasoTecla{"ConsultaF3", F(3), 0, true, true, false, 0, TEfectoTecla::BuscarSiguiente, false, false},
        CasoTecla{"ConsultaIntro", VK::Return, 0, true, true, false, 0, TEfectoTecla::ElegirFila, false, false},
        CasoTecla{"ConsultaIzquierda", VK::Left, 0, true, true, false, 41, N, false, false},
        CasoTecla{"ConsultaDerecha", VK::Right, 0, true, true, false, 42, N, false, false},
        CasoTecla{"ConsultaEscapeCierra", VK::Escape, 0, true, true, false, 0, TEfectoTecla::CerrarPantalla, false,
                  false},
        CasoTecla{"ConsultaEscapeDesactivado", VK::Escape, 0, true, true, true, 27, N, false, false},
        CasoTecla{"ConsultaCero", '0', 0, true, true, false, '0', N, false, true},
        CasoTecla{"ConsultaNueveTeclado", VK::Numpad0 + 9, 0, true, true, false, '9', N, false, true}),
    [](const ::testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nombre); });

// The table has no field for Desplazamiento, so the distances are checked here. These plain tests
// can share the fixture's name because the table's cases run under the prefix Teclas/.
TEST(CodigoDeTecla, ConsultaMueveDiezRegistrosConLasPaginas) {
  const auto todos = [](int) { return true; };
  // A negative distance goes back towards the first record: a page is 10 records and an arrow 1.
  EXPECT_EQ(EfectoTecla(VK::Prior, 0, true, false, todos).Desplazamiento, -10);
  EXPECT_EQ(EfectoTecla(VK::Next, 0, true, false, todos).Desplazamiento, 10);
  EXPECT_EQ(EfectoTecla(VK::Up, 0, true, false, todos).Desplazamiento, -1);
  // Home and End have no fixed distance, so they come back as actions instead.
  EXPECT_EQ(EfectoTecla(VK::Home, 0, true, false, todos).Accion, TEfectoTecla::PrimerRegistro);
  EXPECT_EQ(EfectoTecla(VK::End, 0, true, false, todos).Accion, TEfectoTecla::UltimoRegistro);
}

// Manejada and Modificacion are independent: a key can mark the record as changed and still be
// left for the control to process.
TEST(CodigoDeTecla, FueraDelJuegoDeTeclasNoSeManejaPeroPuedeMarcarCambio) {
  const auto todos = [](int) { return true; };
  // A letter on an ordinary bar only marks the change.
  const TEfectoTecla letra = EfectoTecla('A', 0, false, false, todos);
  // Not handled, so the letter can still reach the field being typed in. On a look-up bar a letter
  // is handled and gives its code, as ConsultaLetra shows in the table.
  EXPECT_FALSE(letra.Manejada);
  EXPECT_TRUE(letra.Modificacion);
  // F1 is not among a look-up bar's keys.
  EXPECT_FALSE(EfectoTecla(F(1), 0, true, false, todos).Manejada);
  // The codes 124 to 255 mark a change; F1 to F12 do not.
  EXPECT_TRUE(EfectoTecla(VK::Oem1, 0, false, false, todos).Modificacion);
  // F(12) - 1 is F11, code 122, just below the range that marks a change.
  EXPECT_FALSE(EfectoTecla(F(12) - 1, 0, false, false, todos).Modificacion);
  // Backspace, code 8, is far below 124 and still marks a change, so that range is not the only
  // rule.
  EXPECT_TRUE(EfectoTecla(VK::Back, 0, false, false, todos).Modificacion);
  // Shift marks the way back and gives no code.
  const TEfectoTecla shift = EfectoTecla(VK::Shift, ssShift, false, false, todos);
  // Shift pressed alone is handled for its side effect only: CampoAtras is set and the code stays
  // 0, so no function runs.
  EXPECT_TRUE(shift.Manejada);
  EXPECT_TRUE(shift.CampoAtras);
  EXPECT_EQ(shift.Codigo, 0);
  // Alt+F4 is the window manager's.
  EXPECT_FALSE(EfectoTecla(F(4), ssAlt, false, false, todos).Manejada);
  // The same key without Alt gives its usual 4, which shows that Alt alone makes the difference.
  EXPECT_EQ(EfectoTecla(F(4), 0, false, false, todos).Codigo, 4);
  // The keypad's operators are not among a look-up bar's keys.
  EXPECT_FALSE(EfectoTecla(VK::Numpad0 + 10, 0, true, false, todos).Manejada);
  // A code above 255 is never handled.
  EXPECT_FALSE(EfectoTecla(300, 0, false, false, todos).Manejada);
}

}  // namespace
