// The whole program, with the classic menu and with the ribbon: every
// screen the program registers has an enabled entry, and every enabled
// entry of a screen opens a registered one. The only screens without an
// entry are those the start-up's option states take out: the company's
// parameters remove whole groups (scanning, due dates, the 1990 chart, the
// books formats, the deposit, the corporate tax...), and a fixed few are
// always hidden or removed, named below with their catalogue captions (the
// catalogue's README gives the rule).

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "accounting/EstadoOpciones.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// The screens the start-up always leaves out of the menu and the ribbon.
const std::map<int, const char*> kSiempreFuera = {
    {70, "Liquidación de I.V.A."},
    {134, "Modelo 390 (Ejercicio 2008 y anteriores)"},
    {135, "Modelo 390 (Ejecicio 2009)"},
    {136, "Modelo 390 (Ejercicios 2010 y 2011)"},
    {138, "Modelo 390"},
    {153, "Listado de Plan de Cuentas"},
};

struct TLineaCatalogo {
  int Numero = 0;
  QString Titulo;
  int Grupo = 0;
  int Pestana = 0;
};

// The entries (level 3) of the shipped menu catalogue with their group and tab.
QList<TLineaCatalogo> LeerCatalogo(const QString& Ruta) {
  QFile f(Ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Ruta.toStdString();
  QList<TLineaCatalogo> r;
  int pestana = 0, grupo = 0;
  for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const QStringList c = l.split(QChar(0x00FF));
    if (c.size() < 5) continue;
    const int nivel = c[1].toInt(), numero = c[3].trimmed().toInt();
    if (nivel == 1) pestana = numero, grupo = 0;
    if (nivel == 2) grupo = numero;
    if (nivel == 3) r.append({numero, c[4].trimmed(), grupo, pestana});
  }
  return r;
}

void EntradasMenu(const QList<QAction*>& Acciones, std::set<int>& Activas) {
  for (QAction* a : Acciones) {
    if (a->menu())
      EntradasMenu(a->menu()->actions(), Activas);
    else if (const int n = a->data().toInt(); n >= 1 && n <= 299 && a->isEnabled() && a->isVisible())
      Activas.insert(n);
  }
}

struct TRecorrido {
  bool Ribbon = false;
  std::set<int> Activas;  // screens with an enabled entry
  std::set<int> Fuera;    // screens the option states take out
};

TRecorrido Recorrer(int Anchura) {
  TEntornoPrograma entorno(mbLocal, Anchura, 768);
  TRecorrido r;
  std::set<int> estados;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    r.Ribbon = principal.Aplicacion1->MenuoRibbon;
    if (r.Ribbon) {
      for (const TPestanaRibbon& p : principal.Cinta()->Modelo.Pestanas)
        for (const TGrupoRibbon& g : p.Grupos)
          for (const TBotonRibbon& b : g.Botones)
            if (b.Numero >= 1 && b.Numero <= 299 && !b.Desabilitado) r.Activas.insert(b.Numero);
    } else {
      EntradasMenu(principal.menuBar()->actions(), r.Activas);
    }
    const TEstadoOpciones e = CalcularEstadoOpciones(CondicionesActuales(*principal.Aplicacion1, DatosPrincipal()));
    for (int n : e.Quitadas) estados.insert(n);
    for (int n : e.Ocultas) estados.insert(n);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  for (const TLineaCatalogo& l : LeerCatalogo(entorno.Raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"))))
    if (estados.count(l.Numero) || estados.count(l.Grupo) || estados.count(l.Pestana)) r.Fuera.insert(l.Numero);
  return r;
}

class ProgramaMenuCompleto : public ::testing::TestWithParam<int> {};

TEST_P(ProgramaMenuCompleto, CadaPantallaTieneSuEntradaYCadaEntradaSuPantalla) {
  const TRecorrido r = Recorrer(GetParam());
  EXPECT_EQ(r.Ribbon, GetParam() >= 1366);
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  std::set<int> registradas;
  for (const TEntradaPantalla& e : registro.Entradas()) registradas.insert(e.Numero);
  QStringList sinEntrada, sinPantalla;
  for (int n : registradas)
    if (!r.Activas.count(n) && !r.Fuera.count(n)) sinEntrada << QString::number(n);
  // Entry 11 is the 1990-chart form of the customers and suppliers screen 44.
  for (int n : r.Activas)
    if (!registradas.count(n == 11 ? 44 : n)) sinPantalla << QString::number(n);
  EXPECT_EQ(sinEntrada.join(QLatin1Char(' ')).toStdString(), "");
  EXPECT_EQ(sinPantalla.join(QLatin1Char(' ')).toStdString(), "");
  // The fixed few are out whatever the company, and only those by name.
  for (const auto& [n, titulo] : kSiempreFuera) {
    EXPECT_TRUE(r.Fuera.count(n)) << n << " " << titulo;
    EXPECT_FALSE(r.Activas.count(n)) << n << " " << titulo;
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, ProgramaMenuCompleto, ::testing::Values(1024, 1366),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param >= 1366 ? "Cinta" : "MenuClasico");
                         });

// The names above are the catalogue's captions of those screens.
TEST(ProgramaMenuCompletoCatalogo, LasExcepcionesSeNombranComoEnElCatalogo) {
  TEntornoPrograma entorno(mbLocal, 1024, 768);
  std::map<int, QString> titulos;
  for (const TLineaCatalogo& l : LeerCatalogo(entorno.Raiz.Ruta(QStringLiteral("DUVURO/CONFIG/DUVURO_R.VZK"))))
    titulos[l.Numero] = l.Titulo;
  for (const auto& [n, titulo] : kSiempreFuera) EXPECT_EQ(titulos[n], QString::fromUtf8(titulo)) << n;
}

}  // namespace
