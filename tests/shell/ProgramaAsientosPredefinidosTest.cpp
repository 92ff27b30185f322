// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Creación de Asientos
// Predefinidos" opens the templates screen, a template with one line is
// typed with the keyboard and saved with F1, and the company's files 36
// and 37 hold it; the entry "Introducción por Asientos Predefinidos" opens
// the input screen, where a stored template is worked with the keyboard
// into an entry generated with F1 into files 6 and 7.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/LocalizarCampos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P18.h"
#include "accounting/AsientosPredefinidos.h"
#include "ledger/entries/P19.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

// Walks the application's live widgets and returns the first one that casts to TF18, or nullptr
// when there is none. Qt gives no order to allWidgets(), so the answer is certain only while a
// single screen of that class is alive.
TF18* PantallaAbierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF18*>(w)) return f;
  return nullptr;
}

// Same walk as PantallaAbierta with the class left to the caller. T must be a QWidget descendant,
// and nullptr means that no such screen exists.
template <typename T>
T* Abierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<T*>(w)) return f;
  return nullptr;
}

// Types into a field the way a user would: focus, keys, then leaving it. An empty text skips the
// keys but still enters and leaves the field, so its exit handling runs on a value set by other
// means.
void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

class ProgramaAsientosPredefinidosTest : public ::testing::TestWithParam<TMotorBD> {};

// The steps run inside the AlEntrar callback while the program is alive and leave their results in
// local variables; the expectations are checked after EjecutarPrograma has returned.
TEST_P(ProgramaAsientosPredefinidosTest, SeAbreDesdeElMenuYGrabaUnaPlantilla) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  // The flags start false and the texts empty, so a step that is never reached fails its own
  // expectation below.
  bool hallada = false, activa = false, abierta = false, cabecera = false, linea = false;
  QString nombre, descripcion;
  QVariant lado;
  // The callback captures the locals by reference, which holds because EjecutarPrograma is called
  // from this same function while they still exist.
  opciones.AlEntrar = [&](TF00& principal) {
    // The entry is found by its visible text. Keeping hallada apart from activa tells a missing
    // entry from a disabled one.
    QAction* accion = AccionMenu(principal, QStringLiteral("Creación de Asientos Predefinidos"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    // Looked up straight after trigger(), so the menu action has to create the screen before it
    // returns.
    TF18* p = PantallaAbierta();
    abierta = p != nullptr;
    if (p) {
      // The code comes first, as it is the key under which the template is searched for
      // afterwards; the line's fields are typed once the notebook has been moved to page 2.
      Escribir(p->Codigo->Edicion, QStringLiteral("COB"));
      Escribir(p->Nombre->Edicion, QStringLiteral("Cobro de cliente"));
      p->Barra1Cuaderno(2);
      Escribir(p->DescripcionDetalle->Edicion, QStringLiteral("Caja"));
      // setValor fills the combo box from code, and the empty Escribir that follows enters and
      // leaves it as the keyboard would. Value 1 is the debit side: the purchase lines of the next
      // test carry it and end with their amounts in DEB.
      p->DebeHaber->setValor(1);
      Escribir(p->DebeHaber->ComboBox, QString());
      Teclado::Pulsar(Qt::Key_F1);
      // LocalizarRegistro comes before LeerCampo because LeerCampo names a file and a field but no
      // key: it reads from the record located last.
      cabecera = LocalizarRegistro(36, QStringLiteral("COB"));
      if (cabecera) {
        QVariant v;
        LeerCampo(36, QStringLiteral("NOM"), v);
        nombre = v.toString().trimmed();
      }
      // The composite key is passed as field names joined by commas and values joined by ÿ, in the
      // same order: COD is COB and LIN is 1.
      linea = LocalizarRegistroCampos(37, QStringLiteral("COD,LIN"), QStringLiteral("COBÿ1"));
      if (linea) {
        QVariant v;
        LeerCampo(37, QStringLiteral("DES"), v);
        descripcion = v.toString().trimmed();
        LeerCampo(37, QStringLiteral("DEBHAB"), lado);
      }
    }
    // Stands outside the if, so the window is closed even when the screen did not open.
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(cabecera) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(nombre, QStringLiteral("Cobro de cliente"));
  EXPECT_TRUE(linea);
  EXPECT_EQ(descripcion, QStringLiteral("Caja"));
  EXPECT_EQ(lado.toInt(), 1);
  // DatosPrincipal() is reached through a global accessor and outlives this run, so it is reset
  // before another test starts the program.
  DatosPrincipal().Reiniciar();
}

// Stores a template of three lines, two debits without amount and a balancing credit, works it
// from the keyboard and compares the generated header and lines with what was typed.
TEST_P(ProgramaAsientosPredefinidosTest, LaIntroduccionSeAbreDesdeElMenuYGeneraUnAsientoConElTeclado) {
  TEntornoPrograma entorno(GetParam());

  bool activa = false, abierta = false;
  QStringList cabeceras, lineas;
  // Starts at -1 because 0 is the expected result; a count that was never taken cannot pass for an
  // empty table.
  int trabajo = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The account length is read from the open company's parameters, so the test does not depend
    // on a fixed number of digits.
    const int digitos = ParametrosActual().DigitosPlan;
    const QString compras = ExpandirCuenta(QStringLiteral("6001"), digitos);
    const QString iva = ExpandirCuenta(QStringLiteral("4721"), digitos);
    const QString proveedor = ExpandirCuenta(QStringLiteral("4001"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    // A subaccount is inserted only when file 415 lacks it, which avoids a duplicate key if the
    // company already has that account.
    for (const QString& c : {compras, iva, proveedor})
      if (!LocalizarRegistro(415, c)) InsertarRegistroConCampos(415, {c}, {"NOM"}, {QStringLiteral("SUBCUENTA ") + c});
    // SER and CON reappear in the generated header: series A gives the A of "A/1" and COMPRA
    // becomes its description.
    InsertarRegistroConCampos(36, {QStringLiteral("COM")}, {"NOM", "SER", "CON"},
                              {QStringLiteral("Compra"), QStringLiteral("A"), QStringLiteral("COMPRA")});
    // Amounts are stored as 0.0, so the figures in the entry can come only from the keyboard or
    // from balancing. In lado, 1 ends up in DEB and 2 in HAB.
    const auto linea = [](int n, const char* des, const QString& cta, int lado, const char* contra) {
      InsertarRegistroConCampos(37, {QStringLiteral("COM"), QString::number(n)}, {"DES", "CTA", "IMP", "DEBHAB", "CONTRA"},
                                {QString::fromUtf8(des), cta, 0.0, lado, QString::fromLatin1(contra)});
    };
    linea(1, "Compra", compras, 1, "");
    linea(2, "IVA", iva, 1, "");
    // The line marked "*" receives the balance of the others: 250 + 52.50 = 302.50 on the credit
    // side.
    linea(3, "Proveedor", proveedor, 2, "*");

    QAction* accion = AccionMenu(principal, QStringLiteral("Introducción por Asientos Predefinidos"));
    activa = accion && accion->isEnabled();
    if (activa) accion->trigger();
    TF19* p = Abierta<TF19>();
    abierta = p != nullptr;
    if (p) {
      // Everything from the keyboard, each field left with Enter.
      const auto teclear = [](const QString& t) {
        // Enter moves on to the next field, so the values typed below depend on the screen's field
        // order; a field added in between would shift the ones after it.
        Teclado::Teclear(t);
        Teclado::Pulsar(Qt::Key_Return);
      };
      // Focus is set by code just this once; from here Enter carries it from the period to the
      // template, the date and the two amounts.
      p->Ejercicio->Foco();
      teclear(QStringLiteral("2024"));
      teclear(QStringLiteral("COM"));
      teclear(QStringLiteral("12/03/2024"));
      teclear(QStringLiteral("250"));
      teclear(QStringLiteral("52,50"));
      // The supplier's line takes 302,50 by itself.
      Teclado::Pulsar(Qt::Key_F1);
      // Rows are filtered by period alone, not by series or number, so a second header generated
      // in 2024 would show up as an extra element.
      for (const TFilaDatos& f : LeerFilasFichero(6, QStringLiteral("EJE,SER,COD"), 0,
                                                  TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024"))}))
        cabeceras << QStringLiteral("%1/%2 %3 %4 %5")
                         .arg(f.value(QStringLiteral("SER")).toString().trimmed())
                         .arg(f.value(QStringLiteral("COD")).toInt())
                         .arg(f.value(QStringLiteral("FEC")).toInt())
                         .arg(f.value(QStringLiteral("DES")).toString().trimmed())
                         .arg(f.value(QStringLiteral("DEB")).toDouble(), 0, 'f', 2);
      for (const TFilaDatos& f : LeerFilasFichero(7, QStringLiteral("EJE,SER,COD,LIN"), 0,
                                                  TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024"))}))
        lineas << QStringLiteral("%1 %2 %3")
                      .arg(f.value(QStringLiteral("CTA")).toString().trimmed())
                      .arg(f.value(QStringLiteral("DEB")).toDouble(), 0, 'f', 2)
                      .arg(f.value(QStringLiteral("HAB")).toDouble(), 0, 'f', 2);
      // Counted after F1 and before the window closes, to see what generating the entry left in
      // the working table.
      trabajo = int(LeerLineasTrabajo().size());
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  // Comparing whole lists also proves that exactly one header was written. The date typed as
  // 12/03/2024 is stored as the integer 20240312.
  EXPECT_EQ(cabeceras, QStringList{QStringLiteral("A/1 20240312 COMPRA 302.50")})
      << Mensajes().Textos().join('\n').toStdString();
  // ASSERT rather than EXPECT: the at() calls below need three elements.
  ASSERT_EQ(lineas.size(), 3);
  // The account is left out because its length depends on the company. The leading space makes the
  // amount match whole, so 1250.00 would not pass for 250.00.
  EXPECT_TRUE(lineas.at(0).endsWith(QStringLiteral(" 250.00 0.00"))) << lineas.at(0).toStdString();
  EXPECT_TRUE(lineas.at(1).endsWith(QStringLiteral(" 52.50 0.00"))) << lineas.at(1).toStdString();
  EXPECT_TRUE(lineas.at(2).endsWith(QStringLiteral(" 0.00 302.50"))) << lineas.at(2).toStdString();
  // The screen starts again on an empty working table.
  EXPECT_EQ(trabajo, 0);
  // An empty list means that the program showed no message at all during the run, neither a
  // warning nor a question.
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaAsientosPredefinidosTest, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // The returned text becomes the suffix of the test's name, so it must
                           // be unique for each engine and made of letters, digits or underscores.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
