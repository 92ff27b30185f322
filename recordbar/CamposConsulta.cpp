#include "recordbar/CamposConsulta.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"

TEntradaConsulta* CampoCodigoNombre(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p, int Fichero,
                                    const QString& Codigo, const QString& Nombre, int Longitud, const QString& Grid) {
  p.FicheroSalida = Fichero;
  p.CampoEntrada1 = Codigo;
  p.CampoSalida1 = Nombre;
  p.CamposGrid = Grid;
  p.Mayusculas = true;
  p.LongitudEdit = Longitud;
  return new TEntradaConsulta(Pantalla, Padre, p);
}

TEntradaConsulta* CampoPeriodo(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  const QString grid = p.CamposGrid.isEmpty() ? QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)") : p.CamposGrid;
  return CampoCodigoNombre(Pantalla, Padre, p, 20, QStringLiteral("COD"), QStringLiteral("NOM"), 5, grid);
}

TEntradaConsulta* CampoPais(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  const QString grid = p.CamposGrid.isEmpty() ? QStringLiteral("PAIFIS(50/Clave),NOM(300/País)") : p.CamposGrid;
  return CampoCodigoNombre(Pantalla, Padre, p, 912, QStringLiteral("PAIFIS"), QStringLiteral("NOM"), 2, grid);
}

TEntradaConsulta* CampoBaseDatos(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return CampoCodigoNombre(Pantalla, Padre, p, 921, QStringLiteral("DAT"), QStringLiteral("EMP"), 6,
                           QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)"));
}

void ExpandirSubcuentaEscrita(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    const QString cuenta = ExpandirCuenta(texto, ParametrosActual().DigitosPlan);
    if (!cuenta.isEmpty() && cuenta != texto) Campo->setText(cuenta);
  } catch (const ErrorPrograma&) {
    // Not a number: the look-up refuses it as typed.
  }
}
