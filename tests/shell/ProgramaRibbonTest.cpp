// The whole program on a wide screen: the company opens with the ribbon
// built from the shipped menu catalogue (no classic menu), every screen of
// the catalogue on it, the entries of screens not built yet disabled with
// "Opción no disponible"; a picture of the window is saved for a person to
// look at (test folder, artefactos/VentanaPrincipalRibbon.png).

#include <QDir>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include "accounting/EstadoOpciones.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "shell/DialogosPrincipal.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

TEST(ProgramaRibbonTest, LaEmpresaSeAbreConLaCintaDelCatalogo) {
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1366;
  sistema.altura = 768;

  bool ribbon = false;
  bool cintaVisible = false;
  QStringList pestanas;
  QStringList menus;
  int entradas = 0;
  int segunPantalla = 0;
  QString sugerencia6;
  QList<int> vistas, quitadas;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
  opciones.AlEntrar = [&](TF00& principal) {
    ribbon = principal.Aplicacion1->MenuoRibbon;
    const TEstadoOpciones estado =
        CalcularEstadoOpciones(CondicionesActuales(*principal.Aplicacion1, DatosPrincipal()));
    quitadas = estado.Quitadas;
    TRibbonVZK* cinta = principal.Cinta();
    cintaVisible = cinta->isVisibleTo(&principal) && cinta->Construido();
    for (int i = 0; i < cinta->Ribbon->count(); ++i)
      if (cinta->Ribbon->isTabVisible(i)) pestanas << cinta->Ribbon->tabText(i).trimmed();
    for (QAction* a : principal.menuBar()->actions()) menus << a->text();
    for (const TPestanaRibbon& p : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : p.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero >= 1 && b.Numero <= 299) {
            ++entradas;
            vistas << b.Numero;
            // Disabled exactly when its screen is not built yet.
            if (b.Desabilitado == (registro.Buscar(b.Numero == 11 ? 44 : b.Numero) == nullptr)) ++segunPantalla;
            if (b.Numero == 6 && sugerencia6.isEmpty()) sugerencia6 = b.Sugerencia;
          }
    principal.resize(1366, 700);
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    principal.grab().save(QDir(carpeta).filePath(QStringLiteral("VentanaPrincipalRibbon.png")));
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(ribbon);
  EXPECT_TRUE(cintaVisible);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(menus, QStringList());
  ASSERT_FALSE(pestanas.isEmpty());
  EXPECT_EQ(pestanas.first(), QStringLiteral("Empresa"));
  EXPECT_EQ(pestanas.mid(pestanas.size() - 2), (QStringList{"Procesos", "Favoritos"}));
  EXPECT_TRUE(pestanas.contains(QStringLiteral("Asientos")));
  // Every screen once (and the 1990-chart customers), plus the fifteen
  // default favourites, but those the company's parameters remove (the
  // 1990 chart's group among them).
  EXPECT_GT(entradas, 100);
  EXPECT_LT(entradas, 231 + 15);
  for (int n : quitadas) EXPECT_FALSE(vistas.contains(n)) << n;
  // A default company: no scanning, no due dates; the 1990 chart is off.
  for (int n : {180, 12, 318}) EXPECT_TRUE(quitadas.contains(n)) << n;
  // The statement entry, the fixed-asset import and the manual matching
  // have no other way in: they stay.
  for (int n : {42, 58, 71}) EXPECT_TRUE(vistas.contains(n)) << n;
  // The screens not built yet say so; the others are enabled.
  EXPECT_EQ(segunPantalla, entradas);
  EXPECT_TRUE(sugerencia6.isEmpty());
  DatosPrincipal().Reiniciar();
}

}  // namespace
