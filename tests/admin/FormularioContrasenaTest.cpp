// The password prompt: the explanation by kind, wrong and right entries,
// the kinds that close on a wrong entry and the one that takes any text.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "admin/FormularioContrasena.h"
#include "controls/Entrada.h"
#include "support/widgets/DialogoModal.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Types each entry into the prompt and presses Enter, then Escape if it is
// still open; gives the explanation it showed.
QString Ejecutar(TFormularioContrasena& f, const QStringList& entradas, QString* enCampo = nullptr) {
  QString texto;
  AlMostrarseModal([&](QWidget* v) {
    auto* ventana = static_cast<TVentanaContrasena*>(v);
    texto = ventana->Texto->text();
    // Enter may close the prompt and destroy its window; QPointer then becomes null, where a plain
    // pointer would dangle. Visibility is checked as well, for a window closed but not yet
    // destroyed.
    QPointer<QWidget> vivo(v);
    for (const QString& e : entradas) {
      // Stops at the first entry that finds the prompt closed, so the remaining ones are not typed
      // into whatever has the focus then.
      if (!vivo || !vivo->isVisible()) break;
      Teclado::Teclear(e);
      // Read before Enter, while the field still holds what it accepted of the typed text; with
      // several entries the last one typed remains.
      if (enCampo) *enCampo = ventana->CampoContrasena->Edicion->text();
      Teclado::Pulsar(Qt::Key_Return);
    }
    // A prompt left open would keep Execute from returning.
    if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  f.Execute();
  return texto;
}

struct CasoTipo {
  int tipo;
  const char* texto;
};

class Explicaciones : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(Explicaciones, PorTipo) {
  TFormularioContrasena f;
  f.Tipo = GetParam().tipo;
  f.TextoEtiqueta = QStringLiteral("Texto propio");
  // Asked of the static function, so no window is opened. TextoEtiqueta is set for each type, but
  // only type 10 gives it back. The expected texts have accents and are read as UTF-8.
  EXPECT_EQ(TFormularioContrasena::Explicacion(f.Tipo, f.TextoEtiqueta), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Contrasena, Explicaciones,
    ::testing::Values(CasoTipo{0, "La Base de Datos está protegida con contraseña"},
                      CasoTipo{1, "La Contabilidad \"D\" está protegida con contraseña"},
                      CasoTipo{2, "Para cambiar la contraseña debe indicar la contraseña anterior"},
                      CasoTipo{3, "La Base de Datos a recuperar está protegida con contraseña"},
                      CasoTipo{4, "Para cambiar el nombre del administrador debe indicar la contraseña"},
                      CasoTipo{5, "El trabajador está protegido por contraseña"},
                      CasoTipo{6, "Existen trabajadores protegidos con contraseña en la empresa"},
                      CasoTipo{7, "Operación protegida con contraseña"},
                      CasoTipo{8, "Introduzca la contraseña para acceder a la ficha"},
                      CasoTipo{9, "La Base de Datos está protegida con contraseña"},
                      CasoTipo{10, "Texto propio"}));

TEST(Contrasena, LaVentanaMuestraLaExplicacionYPideLaContrasena) {
  TFormularioContrasena f;
  f.Contrasena = QStringLiteral("CLAVE");
  f.Tipo = 0;
  QString caption;
  AlMostrarseModal([&](QWidget* v) {
    caption = v->windowTitle();
    // Checked on the live field while the prompt is open: what is typed is not shown as readable
    // text.
    EXPECT_EQ(static_cast<TVentanaContrasena*>(v)->CampoContrasena->Edicion->echoMode(), QLineEdit::Password);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  f.Execute();
  EXPECT_EQ(caption, QStringLiteral("Contraseña"));
  // No entry was made, so Escape alone must leave Valido false.
  EXPECT_FALSE(f.Valido);
}

TEST(Contrasena, DosErroresYLaBuena) {
  TFormularioContrasena f;
  f.Contrasena = QStringLiteral("CLAVE");
  // Tipo is left at its default, whose explanation is the one of types 0 and 9. The two wrong
  // entries give a message each and keep the prompt open. Nothing here empties the field between
  // entries, so "CLAVE" passes only if the earlier text does not stay in front of it.
  EXPECT_EQ(Ejecutar(f, {"MALA", "OTRA", "CLAVE"}), QStringLiteral("La Base de Datos está protegida con contraseña"));
  EXPECT_TRUE(f.Valido);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La contraseña es incorrecta|Inténtelo de nuevo",
                                              "La contraseña es incorrecta|Inténtelo de nuevo"}));
}

TEST(Contrasena, UnaEquivocadaYEscapeNoEsValida) {
  TFormularioContrasena f;
  f.Contrasena = QStringLiteral("CLAVE");
  f.Tipo = 7;
  Ejecutar(f, {"MALA"});
  EXPECT_FALSE(f.Valido);
  // One message for the wrong entry; leaving with Escape adds none.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La contraseña es incorrecta|Inténtelo de nuevo"}));
}

TEST(Contrasena, SeTecleaEnMayusculasYHastaSeisLetras) {
  TFormularioContrasena f;
  f.Contrasena = QStringLiteral("ABCDEF");
  QString enCampo;
  // Of the eight letters typed the field keeps the first six, in capitals: "abcdefgh" becomes
  // "ABCDEF". That is exactly the password, so the entry is accepted even though more was typed.
  Ejecutar(f, {"abcdefgh"}, &enCampo);
  EXPECT_EQ(enCampo, QStringLiteral("ABCDEF"));
  EXPECT_TRUE(f.Valido);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

struct CasoCierre {
  int tipo;
  const char* segunda;
};

// Types 5 and 6 allow a single attempt, unlike the default type, which asks again after each wrong
// entry.
class CierraAlFallar : public ::testing::TestWithParam<CasoCierre> {};

TEST_P(CierraAlFallar, TrabajadoresProtegidos) {
  TFormularioContrasena f;
  f.Contrasena = QStringLiteral("CLAVE");
  f.Tipo = GetParam().tipo;
  // The second entry would be right: the prompt is closed by then.
  Ejecutar(f, {"MALA", "CLAVE"});
  // Had the prompt stayed open, "CLAVE" would have made this true; Ejecutar drops that entry when
  // it finds the window closed.
  EXPECT_FALSE(f.Valido);
  // The first half of the message is common; the half after the bar depends on the type and
  // replaces the invitation to try again.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("La contraseña es incorrecta|") + QString::fromUtf8(GetParam().segunda)}));
}

INSTANTIATE_TEST_SUITE_P(Contrasena, CierraAlFallar,
                         ::testing::Values(CasoCierre{5, "No se puede acceder al trabajador"},
                                           CasoCierre{6, "Sólo se visualizarán los datos de los trabajadores no "
                                                         "protegidos"}));

TEST(Contrasena, TipoTresDevuelveLoTecleadoSinComprobar) {
  TFormularioContrasena f;
  // Type 3 does not compare with this value. Contrasena works as output here: the typed text, in
  // capitals, replaces "OTRA". Valido therefore says only that the prompt was accepted, not that
  // the password is right.
  f.Contrasena = QStringLiteral("OTRA");
  f.Tipo = 3;
  Ejecutar(f, {"zip1"});
  EXPECT_TRUE(f.Valido);
  EXPECT_EQ(f.Contrasena, QStringLiteral("ZIP1"));

  TFormularioContrasena vacia;
  vacia.Contrasena = QStringLiteral("OTRA");
  vacia.Tipo = 3;
  Ejecutar(vacia, {""});
  EXPECT_TRUE(vacia.Valido);
  // Enter on a blank field is accepted too, and the earlier "OTRA" must not survive it.
  EXPECT_EQ(vacia.Contrasena, QString());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
