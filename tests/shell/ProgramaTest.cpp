// The whole program, offscreen, on a temporary installation root with the
// shipped files and an empty common database: it reaches the main window
// with the demonstration company open, a picture of the window is saved for
// a person to look at (test folder, artefactos/), and closing the window
// writes the exit to the access log and ends the program.

#include <QDir>
#include <QMdiArea>
#include <QAction>
#include <QMenuBar>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "admin/DialogosUsuarios.h"
#include "app/DatosPrincipal.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

// Kind, company, user and program of every access-log row, in order.
QStringList RegistroAccesos(const TRaizTemporal& Raiz) {
  QStringList filas;
  {
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("RegistroAccesos"));
    c.setDatabaseName(Raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK/VZK.db3")));
    if (c.open()) {
      QSqlQuery q(c);
      q.exec(QStringLiteral("SELECT TIP, BDAT, USU, APL FROM VZK006 ORDER BY COD"));
      while (q.next())
        filas << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString()}
                     .join(QLatin1Char('|'));
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("RegistroAccesos"));
  return filas;
}

TEST(ProgramaTest, LlegaALaVentanaPrincipalYSeCierra) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  // The family's common database (local engine), where the access log is.
  QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  // The workstation's fixed user: the administrator.
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {QStringLiteral("USUARIOFIJO=1000")});
  DatosPrincipal().Reiniciar();

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  // A screen below 1280 x 768: the classic menu.
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;

  bool vista = false;
  QString titulo;
  QString rutaModelos;
  QString empresa;
  QStringList menus;
  bool fabrica = false;
  TOpcionesPrograma opciones;
  opciones.VentanasMensaje = false;
  opciones.ServiciosEscritorio = false;
  opciones.Sistema = &sistema;
  opciones.AlCrear = [](TF00& Principal) { InstalarDialogosUsuarios(Principal); };
  opciones.AlEntrar = [&](TF00& principal) {
    vista = principal.isVisible() && principal.AreaTrabajo() != nullptr;
    titulo = principal.windowTitle();
    rutaModelos = principal.Datos().Modelos;
    empresa = principal.Aplicacion1->BDatos;
    fabrica = principal.EmpresaAbierta() && static_cast<bool>(principal.Aplicacion1->OnCrear);
    for (QAction* a : principal.menuBar()->actions()) menus << a->text();
    principal.resize(1024, 700);
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    principal.grab().save(QDir(carpeta).filePath(QStringLiteral("VentanaPrincipal.png")));
    principal.close();
  };

  const int resultado = EjecutarPrograma(registro, opciones);

  EXPECT_EQ(resultado, 0);
  EXPECT_TRUE(vista);
  EXPECT_TRUE(titulo.startsWith(QStringLiteral("Contabilidad General"))) << titulo.toStdString();
  EXPECT_EQ(rutaModelos, raiz.Ruta(QStringLiteral("DUVURO/DUVURO.RAV")));
  // The shipped demonstration company is the only one: it is chosen
  // without asking.
  EXPECT_EQ(empresa, QStringLiteral("DEMO"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The company is open: screens can be created and the utilities menu is
  // in the menu bar.
  EXPECT_TRUE(fabrica);
  EXPECT_TRUE(menus.contains(QStringLiteral("Procesos"))) << menus.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(F00(), nullptr);
  // The access log holds the entry and, from the closing, the exit.
  EXPECT_EQ(RegistroAccesos(raiz), (QStringList{QStringLiteral("1|DEMO|1000|DUVURO"),
                                                QStringLiteral("3|DEMO|1000|DUVURO")}));
  DatosPrincipal().Reiniciar();
}

}  // namespace
