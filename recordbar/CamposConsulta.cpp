#include "recordbar/CamposConsulta.h"

TEntradaConsulta* CampoPeriodo(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  p.FicheroSalida = 20;
  p.CampoEntrada1 = QStringLiteral("COD");
  p.CampoSalida1 = QStringLiteral("NOM");
  if (p.CamposGrid.isEmpty()) p.CamposGrid = QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)");
  p.Mayusculas = true;
  p.LongitudEdit = 5;
  return new TEntradaConsulta(Pantalla, Padre, p);
}

TEntradaConsulta* CampoBaseDatos(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  p.FicheroSalida = 921;
  p.CampoEntrada1 = QStringLiteral("DAT");
  p.CampoSalida1 = QStringLiteral("EMP");
  p.CamposGrid = QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)");
  p.Mayusculas = true;
  p.LongitudEdit = 6;
  return new TEntradaConsulta(Pantalla, Padre, p);
}

TEntradaConsulta* CampoPais(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  p.FicheroSalida = 912;
  p.CampoEntrada1 = QStringLiteral("PAIFIS");
  p.CampoSalida1 = QStringLiteral("NOM");
  if (p.CamposGrid.isEmpty()) p.CamposGrid = QStringLiteral("PAIFIS(50/Clave),NOM(300/País)");
  p.Mayusculas = true;
  p.LongitudEdit = 2;
  return new TEntradaConsulta(Pantalla, Padre, p);
}
