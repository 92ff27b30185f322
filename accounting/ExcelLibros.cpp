/*
 * Carries a book workbook through its stages: PrepararExcelLibro first, because it sets the
 * folder, the name and the desktop opener, then LlenarExcelLibro, and MostrarExcelLibro only if
 * the filling answered true.
 */
#include "accounting/ExcelLibros.h"

#include <QDir>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/AutomatizacionExcel.h"

void PrepararExcelLibro(TExcel& Excel, const QString& NombreLibro) {
  if (Excel.Carpeta.isEmpty()) {
    // Without an application or a configured work folder, the system's temporary folder serves.
    const TAplicacion* a = ObtenerAplicacion();
    Excel.Carpeta = a && !a->RutaTemporalesC.isEmpty() ? RutaPlataforma(a->RutaTemporalesC) : QDir::tempPath();
  }
  Excel.NombreLibro = NombreLibro;
  EstablecerAperturaHojaCalc(AbrirDocumentoEscritorio);
}

void AbandonarExcelLibro(TExcel& Excel, const ErrorHojaCalc& Error) {
  CerrarMensajeProceso();
  Excel.Quit();
  MensajeAviso(Error.Mensaje());
}

bool LlenarExcelLibro(TExcel& Excel, const std::function<void()>& Llenar) {
  try {
    Llenar();
  } catch (const ErrorHojaCalc& e) {
    AbandonarExcelLibro(Excel, e);
    return false;
  }
  CerrarMensajeProceso();
  return true;
}

bool MostrarExcelLibro(TExcel& Excel) {
  if (Excel.setVisible(true)) return true;
  MensajeAviso(QStringLiteral("No se ha podido grabar el fichero ") +
               QDir(Excel.Carpeta).filePath(Excel.NombreLibro + QStringLiteral(".xlsx")));
  return false;
}
