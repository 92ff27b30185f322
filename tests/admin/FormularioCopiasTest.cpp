// The backup and restore dialogs driven with the keyboard: the checks of
// the destination folder and of the backup file's name, the copy written
// into the folder typed, and the restore of an encrypted copy asking its
// password once through the password prompt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <memory>

#include "admin/FormularioContrasena.h"
#include "admin/FormularioCopias.h"
#include "admin/FormularioRestaurar.h"
#include "app/Aplicacion.h"
#include "app/CopiasSeguridad.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "platform/zip/CrearZip.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class Dialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock keeps the date and time the same on every run; TearDown undoes it so that
    // later tests do not inherit it.
    FijarReloj(QDateTime(QDate(2015, 3, 5), QTime(10, 0)));
    a = std::make_unique<TAplicacion>();
    // ConectarEmpresaEnRaiz gives true on failure. A fatal failure here keeps the test body from
    // running without a company.
    ASSERT_FALSE(ConectarEmpresaEnRaiz(*a, raiz, "EMP1", 11));
    Conexion()->Ejecutar("CREATE TABLE EMP1006 (COD INTEGER PRIMARY KEY)");
    // This single row marks the original data: the tests count the rows to tell whether the table
    // was left alone, changed or restored.
    Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES (1)");
    const QChar y(0x00FF);
    // The company's registry line has ten fields joined by the character 0xFF. The seventh is the
    // encoded password, the one the restore has to be given.
    raiz.Escribir("DUVURO/DUVURO.VZK", {"BDEMP1=" + QStringList{"Empresa", "", "", "", "", "", CodificarClave("CLAVE1"),
                                                                "2", "", "*"}
                                                        .join(y)});
    copias = raiz.Ruta("COPIAS");
    QDir().mkpath(copias);
  }
  void TearDown() override {
    // The application goes first, while the connections it uses are still open; the temporary root
    // is destroyed last, as a member, after this method.
    a.reset();
    CerrarConexionesLocales();
    FijarReloj(QDateTime());
  }
  // Looked up by path on each call and not kept, so no test holds a connection pointer across a
  // restore.
  TConexionBD* Conexion() { return ConexionLocal(a->RutaDatos); }
  // value(0) gives a default when there is no row or column, so an empty result counts as 0.
  int Filas() { return Conexion()->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(); }
  // The backup dialog: the text typed over the folder proposed, then the
  // keys pressed; Abierta tells whether the window was still open after them.
  void Copiar(const QString& Texto, const QList<Qt::Key>& Teclas, QString* Propuesta = nullptr,
              bool* Abierta = nullptr) {
    AlMostrarseModal([&](QWidget* w) {
      // If another window opens, the ASSERT marks the failure but leaves only this lambda, not the
      // test.
      auto* v = qobject_cast<TVentanaCopias*>(w);
      ASSERT_NE(v, nullptr);
      // Read before typing, which replaces the folder proposed.
      if (Propuesta) *Propuesta = v->RutaFichero->Text();
      Teclado::Teclear(Texto);
      for (Qt::Key k : Teclas) Teclado::Pulsar(k);
      // Noted before the Escape below, so that it tells what the dialog did by itself with the
      // keys. That Escape lets Execute return when the window is still open.
      if (Abierta) *Abierta = v->isVisible();
      if (v->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioCopias().Execute();
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString copias;
};

TEST_F(Dialogos, LaCopiaSeGrabaEnLaCarpetaTecleada) {
  QString propuesta;
  // Starts with the value opposite to the one expected, so the check below fails if the window is
  // never driven.
  bool abierta = true;
  Copiar(copias, {Qt::Key_Return}, &propuesta, &abierta);
  EXPECT_EQ(propuesta, raiz.Ruta("DUVURO"));
  // The copy made and told, the window closes.
  EXPECT_FALSE(abierta);
  const QString zip = copias + "/CONEMP1.zip";
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha generado correctamente el fichero de copia de seguridad|" + zip});
  // The zip itself is read, which proves that the message was true and that the copy of a company
  // with a password is encrypted.
  EXPECT_TRUE(LeerEntradasZip(zip).Cifrado);
}

TEST_F(Dialogos, UnaCarpetaQueNoExisteSeVaciaYUnCampoVacioNoCopia) {
  bool abierta = false;
  // Tab leaves the field, whose check reports the missing folder and empties it. Return then finds
  // no folder and gives the second message, so one wrong path produces two different texts.
  Copiar(copias + "/NOHAY", {Qt::Key_Tab, Qt::Key_Return}, nullptr, &abierta);
  // Nothing copied: the window stays for another folder.
  EXPECT_TRUE(abierta);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"La ruta para grabar el fichero de copia no existe|",
                                              "La ruta destino para grabar la copia no es correcta|"}));
  EXPECT_TRUE(QDir(copias).isEmpty());
}

TEST_F(Dialogos, ElNombreDelFicheroSeCompruebaAlSalirDelCampo) {
  // This file exists but its name does not fit CONEMP1*.zip, so the refusal can only come from the
  // name.
  EscribirLineasFichero(copias + "/CONEMP2.zip", {"x"}, false);
  QStringList quedan;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaRestaurar*>(w);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Filtro, "Ficheros de copia de seguridad (CONEMP1*.zip)");
    Teclado::Teclear(copias + "/CONEMP2.zip");
    Teclado::Pulsar(Qt::Key_Tab);
    quedan << v->NombreFichero->Text();
    // Tab had moved the focus away. The second name fits the pattern but no such file exists,
    // which gives the other message; here Return triggers the check.
    v->NombreFichero->Foco();
    Teclado::Teclear(copias + "/CONEMP1.zip");
    Teclado::Pulsar(Qt::Key_Return);
    quedan << v->NombreFichero->Text();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  // Closed with Escape after two refusals, Execute gives false and the table keeps its row.
  EXPECT_FALSE(TFormularioRestaurar().Execute());
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Fichero de copia de seguridad incorrecto|", "El fichero indicado no existe|"}));
  EXPECT_EQ(quedan, (QStringList{"", ""}));
  EXPECT_EQ(Filas(), 1);
}

TEST_F(Dialogos, LaCopiaCifradaPideSuClaveUnaVezYSeRestaura) {
  // The copy in the program's folder is proposed.
  const QString zip = raiz.Ruta("DUVURO/CONEMP1.zip");
  // The copy is taken with one row in the table. The second row, added afterwards, makes the
  // database differ from it, so the final count tells whether the data came from the copy.
  Copiar(raiz.Ruta("DUVURO"), {Qt::Key_Return});
  Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES (2)");
  // Drops the backup's own message, then leaves a yes ready for the confirmation, which is asked
  // while the restore is running.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  QString propuesto, explicacion;
  int peticiones = 0;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaRestaurar*>(w);
    ASSERT_NE(v, nullptr);
    propuesto = v->NombreFichero->Text();
    // Prepared inside the outer handler and before its Return, because the password prompt opens
    // on top of the restore dialog while that key is still being handled.
    AlMostrarseModal([&](QWidget* p) {
      ++peticiones;
      explicacion = static_cast<TVentanaContrasena*>(p)->Texto->text();
      Teclado::Teclear("CLAVE1");
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_TRUE(TFormularioRestaurar().Execute());
  EXPECT_EQ(propuesto, zip);
  EXPECT_EQ(peticiones, 1);
  // This is the explanation of type 3, the kind of prompt that hands back what was typed without
  // comparing it.
  EXPECT_EQ(explicacion, "La Base de Datos a recuperar está protegida con contraseña");
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea recuperar la copia de seguridad|",
                                              "El fichero de copia de seguridad se ha restaurado correctamente|"}));
  // Back to 1: the row added after the copy is gone.
  EXPECT_EQ(Filas(), 1);
}

}  // namespace
