#include "statements/P102.h"

#include <QTabWidget>

#include "statements/data/PerdidasGananciasAbreviada1990.h"
#include "controls/OrdenTabulacion.h"

namespace {

TDescripcionAbreviada1990 Descripcion() {
  TDescripcionAbreviada1990 d;
  d.Miembro = &MiembroPerdidasGananciasAbreviada1990();
  d.Informe = QStringLiteral("PyGAbreviado");
  d.TituloListado = QStringLiteral("Cuenta de pérdidas y ganancias abreviada al ");
  // The boxes no definition line fills are the totals and results.
  for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
    d.Casillas.append({c.Nombre, c.Titulo, c.Definicion, c.Definicion == 0, true});
  d.Totales = &CalcularTotalesPyGAbreviada1990;
  return d;
}

QStringList Lineas(int Desde, int Hasta) {
  QStringList l;
  for (int i = Desde; i <= Hasta; ++i) l << QString::number(i);
  return l;
}

}  // namespace

TF102::TF102(QWidget* Propietario)
    : TEstadoAbreviado1990(Propietario, Descripcion(), QStringLiteral("F102"), QStringLiteral("Pérdidas y ganancias"),
                           102, 640) {
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->setGeometry(4, 100, width() - 8, height() - 104);
  QWidget* gastos = new QWidget();
  QWidget* ingresos = new QWidget();
  gastos->setObjectName(QStringLiteral("PaginaGastos"));
  ingresos->setObjectName(QStringLiteral("PaginaIngresos"));
  Cuaderno->addTab(gastos, QStringLiteral("Gastos"));
  Cuaderno->addTab(ingresos, QStringLiteral("Ingresos"));
  // The boxes of each group, by base name without "Campo", in screen order.
  CrearGrupo(gastos, QStringLiteral("Actividades ordinarias "), 1, 0,
             QStringList{"A", "1", "A2", "2", "3", "4", "5", "6", "IDebe", "A6"} + Lineas(7, 12) +
                 QStringList{"IIDebe", "IIIDebe"});
  CrearGrupo(gastos, QStringLiteral("Gastos extraordinarios y resultados "), 2, 1,
             Lineas(13, 17) + QStringList{"IVDebe", "VDebe", "18", "19", "VIDebe"});
  CrearGrupo(ingresos, QStringLiteral("Actividades ordinarias "), 3, 0,
             QStringList{"B", "B1", "101", "102", "IHaber", "B2"} + Lineas(103, 107) +
                 QStringList{"IIHaber", "IIIHaber"});
  CrearGrupo(ingresos, QStringLiteral("Beneficios extraordinarios y resultados "), 4, 1,
             Lineas(108, 112) + QStringList{"IVHaber", "VHaber", "VIHaber"});
  Completar();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF102::~TF102() = default;
