// The whole program, offscreen, with the demonstration company open on the
// local engine: "Borrado de Asientos" (screen 66) retitles its range by the kind of deletion and
// deletes the entries of a document range, keeping those of a locked month; "Cambio de dígitos
// del plan de cuentas" (screen 97) checks the number typed on leaving its one field and
// lengthens the company's codes after both confirmations.

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "accounting/CambioDigitos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/closing/P66.h"
#include "ledger/closing/P97.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// Runs the whole program once per test, with the engine as the parameter, and works two ledger
// screens as a user would from the menu and the keyboard. Each test hands AlEntrar a lambda that
// prepares records, opens the screen, types and reads the results back, and finally closes the
// main window. The lambda only fills local variables captured by reference; most checks come after
// Ejecutar returns. The database is therefore read inside the lambda, while the company is still
// open.
class ProgramaHerramientasAsientosTest : public ::testing::TestWithParam<TMotorBD> {};

// Enters a value the way a user does, so that whatever the field does on being left runs on the
// typed text. Pending events are processed after the focus moves and before the first key, so the
// keys meet a field that has settled.
template <class TCampo>
void Teclear(TCampo* Campo, const QString& Texto) {
  Campo->Foco();
  QCoreApplication::processEvents();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

// Types the document range 10 to 20 over five entries and expects 9, 11 and 21 to remain: 9 and 21
// lie outside the range, and 11 falls in March, the locked month.
TEST_P(ProgramaHerramientasAsientosTest, BorradoDeAsientosDesdeElMenu) {
  TEntornoPrograma entorno(GetParam());
  bool abierta = false;
  QString tituloFecha, tituloDocumento, vacioTrasCambio;
  QStringList textos;
  QList<int> quedan;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // MES holds one character per month: two blanks and an asterisk in third place lock March and
    // leave the other months open.
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON", "MES"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2, QStringLiteral("  *")});
    // Entry 12 lies after the locked March entry and is still expected to go, which shows that a
    // locked month skips its own entries without ending the run.
    const struct {
      int cod, fec;
    } asientos[] = {{9, 20240110}, {10, 20240115}, {11, 20240310}, {12, 20240420}, {21, 20240501}};
    for (const auto& a : asientos)
      InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("BO"), QString::number(a.cod)}, {"FEC", "DES"},
                                {a.fec, QStringLiteral("Asiento")});
    ElegirMenu(principal, QStringLiteral("Borrado de Asientos"));
    auto* f = qobject_cast<TF66*>(principal.Pantalla(66));
    abierta = f != nullptr;
    if (f) {
      Teclear(f->Periodo, QStringLiteral("2024"));
      Teclear(f->Serie, QStringLiteral("BO"));
      // Read before the kind changes, while the range is still one of dates.
      tituloFecha = f->Inicial->Titulo();
      // This date is there to be lost: changing the kind of deletion must empty it, or a date
      // would be left standing as a document number.
      Teclear(f->Inicial, QStringLiteral("01/01/2024"));
      f->Tipo->Foco();
      f->Tipo->setValor(2);
      // The value was set from code, so the test calls the exit handler itself; that call retitles
      // and empties the range.
      f->TipoSalidaconCambio();
      tituloDocumento = f->Inicial->Titulo() + "/" + f->Final->Titulo();
      vacioTrasCambio = f->Inicial->Text();
      Teclear(f->Inicial, QStringLiteral("10"));
      Teclear(f->Final, QStringLiteral("20"));
      CapturarArtefacto(f, QStringLiteral("Pantalla66.png"));
      // Clearing here leaves in textos just what the deletion says. The yes must be queued before
      // F1, because the question is asked while the key is being handled.
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      f->Serie->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      textos = Mensajes().Textos();
      // Collects the surviving numbers in the order of the asientos array, which the expected list
      // follows.
      for (const auto& a : asientos)
        if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("BO"), a.cod)) quedan << a.cod;
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(tituloFecha, QStringLiteral("Fecha inicial"));
  EXPECT_EQ(tituloDocumento, QStringLiteral("Doc. inicial/Doc. final"));
  // An emptied field may still show blanks, so the text is trimmed before the check.
  EXPECT_TRUE(vacioTrasCambio.trimmed().isEmpty()) << vacioTrasCambio.toStdString();
  EXPECT_EQ(textos, (QStringList{QStringLiteral("¿Está seguro que desea borrar los documentos?|"),
                                 QStringLiteral("Algunos documentos no se han borrado|Existen meses cerrados en el ejercicio")}));
  EXPECT_EQ(quedan, (QList<int>{9, 11, 21}));
}

// Screen 97 from the menu: the new number typed into Nuevo and the field
// left, so that its check runs on the typed value; function 1 with both
// confirmations answered yes lengthens the company's codes and DIG.
TEST_P(ProgramaHerramientasAsientosTest, CambioDeDigitosDesdeElMenu) {
  TEntornoPrograma entorno(GetParam());
  bool abierta = false;
  // trasRechazo starts at -1 so that the expected 0 can only come from reading the field after the
  // refusal.
  int actual = 0, tecleado = 0, trasRechazo = -1;
  QStringList avisoRechazo, textos;
  QString subcuenta, apunte, digitos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The digits are set both in the parameters in memory and, below, in DIG of record 1 of file
    // 12, which is read back at the end to see the new number stored.
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 5;
    InsertarRegistroConCampos(12, {QStringLiteral("1")}, {"DIG"}, {8});
    InsertarRegistroConCampos(5, {QStringLiteral("43010015")}, {"NOM", "GRU", "SUB", "CTA", "TIP"},
                              {QStringLiteral("Cliente auxiliar"), 4, 43, 430, 1});
    // The line carries one code in CTA and another in CONTRA, so both columns have to be
    // lengthened for the final check to hold.
    InsertarRegistroConCampos(7, {QStringLiteral("2015"), QStringLiteral("TR"), QStringLiteral("1"), QStringLiteral("1")},
                              {"FEC", "CTA", "CONTRA"}, {20150310, QStringLiteral("43010015"), QStringLiteral("70000001")});
    ElegirMenu(principal, QStringLiteral("Cambio de dígitos del plan de cuentas"));
    auto* f = qobject_cast<TF97*>(principal.Pantalla(97));
    abierta = f != nullptr;
    if (f) {
      actual = f->Actual->Ve();
      // A number not above the current one is refused on leaving the field.
      Mensajes().Limpiar();
      // With 8 digits in use, 7 is refused: the notice appears and the field goes back to 0. The
      // messages are read before 10 is typed, so they belong to this attempt alone.
      Teclear(f->Nuevo, QStringLiteral("7"));
      avisoRechazo = Mensajes().Textos();
      trasRechazo = f->Nuevo->Ve();
      Teclear(f->Nuevo, QStringLiteral("10"));
      tecleado = f->Nuevo->Ve();
      CapturarArtefacto(f, QStringLiteral("Pantalla97.png"));
      Mensajes().Limpiar();
      // One yes for each of the two confirmations, queued in advance; the second is asked because
      // the plan has auxiliary digits.
      Mensajes().Responder(true);
      Mensajes().Responder(true);
      f->Nuevo->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      textos = Mensajes().Textos();
      // Searches by the lengthened code: 43010015 keeps its first five digits, takes two zeros
      // from position 6 and ends in 015, giving 4301000015. If the record is not found, subcuenta
      // stays empty and the check fails.
      if (LocalizarRegistro(5, QStringLiteral("4301000015"))) subcuenta = LeerTextoCampo(5, "NOM");
      if (LocalizarRegistro4Claves(7, QStringLiteral("2015"), QStringLiteral("TR"), 1, 1))
        apunte = LeerTextoCampo(7, "CTA") + "/" + LeerTextoCampo(7, "CONTRA");
      if (LocalizarRegistro(12, 1)) digitos = LeerTextoCampo(12, "DIG");
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(actual, 8);
  EXPECT_EQ(avisoRechazo, QStringList{QString::fromUtf8(kDigitosNoMayores) + QLatin1Char('|')});
  EXPECT_EQ(trasRechazo, 0);
  EXPECT_EQ(tecleado, 10);
  EXPECT_EQ(textos,
            (QStringList{QStringLiteral("Confirme que desea modificar los dígitos del plan de "
                                        "cuentas|Es conveniente que previamente realice una copia de seguridad"),
                         QStringLiteral("El plan de cuentas tiene digitos auxiliares. El aumento de dígitos se "
                                        "realizará|a partir de la posición 6. Confirme si desea continuar")}));
  EXPECT_EQ(subcuenta, QStringLiteral("Cliente auxiliar"));
  // The contra account follows the same rule: 70000001 becomes 7000000001.
  EXPECT_EQ(apunte, QStringLiteral("4301000015/7000000001"));
  EXPECT_EQ(digitos, QStringLiteral("10"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaHerramientasAsientosTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
