// The whole program, offscreen, with the demonstration company open on the
// local engine: "Sincronización de datos con Dostria" (screen 93) opens
// from the menu with the company's default period, refuses to start
// without a period, and F1 refills the web outbox: read back in order,
// the master files' rows, then the entries' "T" row and one "G" row per
// entry of the period.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "links/P93.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QAction* EntradaDeLaPantalla(const QList<QAction*>& Acciones, int Numero) {
  for (QAction* a : Acciones) {
    if (a->menu()) {
      if (QAction* h = EntradaDeLaPantalla(a->menu()->actions(), Numero)) return h;
    } else if (a->data().toInt() == Numero) {
      return a;
    }
  }
  return nullptr;
}

bool AbrirDesdeMenu(TF00& Principal, int Numero) {
  QAction* entrada = EntradaDeLaPantalla(Principal.menuBar()->actions(), Numero);
  if (entrada && entrada->isEnabled()) {
    entrada->trigger();
    return true;
  }
  return EnCinta(Principal, Numero);
}

TEST(ProgramaSincronizacionWeb, F1RellenaLaColaConMaestrosYAsientos) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  QString periodoPropuesto;
  QStringList faltan, avisos, filas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion& a = *ObtenerAplicacion();
    if (!a.HayVZKComun) {
      a.HayVZKComun = true;
      a.BuscarAplicacion(QStringLiteral("VZKVZK"), a.DiscoPrograma, QStringLiteral("VZK"));
    }
    a.SubiraWeb = true;
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    for (int cod : {1, 2})
      TValoresAsiento().Entero("FEC", 20240100 + cod).GrabarConClave(
          6, {QStringLiteral("2024"), QStringLiteral("W"), QString::number(cod)});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().InicioDefecto = 20240101;
    ParametrosActual().FinalDefecto = 20241231;
    abierta = AbrirDesdeMenu(principal, 93);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF93*>(principal.Pantalla(93));
    if (!f) return;
    periodoPropuesto = f->Periodo->Text().trimmed();
    f->Periodo->setText(QString());
    f->Periodo->Foco();
    Mensajes().Limpiar();
    Teclado::Pulsar(Qt::Key_F1);
    faltan = Mensajes().Textos();
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    Mensajes().Limpiar();
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisos = Mensajes().Textos();
    TAccesoFichero cola;
    if (AccesoFichero(45034, cola))
      for (const QVariantList& r :
           cola.ConexionSentencias()
               ->Ejecutar(QStringLiteral("SELECT OPE, FIC, CLA1, CLA2, CLA3 FROM %1 WHERE APL = ? AND BDATOS = ? "
                                         "ORDER BY COD")
                              .arg(cola.NombreSQL()),
                          {a.Aplicacion, a.BDatos})
               .Filas) {
        QStringList c;
        for (const QVariant& v : r) c << v.toString().trimmed();
        filas << c.join(QLatin1Char(' ')).trimmed();
      }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(periodoPropuesto, "2024");
  EXPECT_EQ(faltan, QStringList{QStringLiteral("Faltan datos para comenzar sincronización con Dostria|")});
  EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
  ASSERT_GE(filas.size(), 12) << filas.join('|').toStdString();
  EXPECT_EQ(filas.first(), "T 4");
  EXPECT_EQ(filas.mid(filas.size() - 3),
            (QStringList{"T 6 EJE='2024' FEC>=20240101 FEC<=20241231", "G 6 2024 W 1", "G 6 2024 W 2"}));
}

}  // namespace
