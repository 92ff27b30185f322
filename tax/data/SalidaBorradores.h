#pragma once
// What every draft of a return shares over the report-definition driver:
// the operations it asks of the driver (through one place, which a test
// may watch), the page pictures beside the definitions, the output by mode
// and the formats of the values written on the form.

#include <QString>
#include <functional>

#include "tax/data/ModosImpresion.h"

// One request of a draft to the driver: an operation code of
// ProcesarInformeRave, or kOperacionCorreo for EnviarInformeRaveCorreo
// (Nombre the report, Valor the pages, Documento the document name).
struct TOperacionBorrador {
  int Operacion = 0;
  QString Nombre;
  QString Valor;
  QString Documento;
};
inline constexpr int kOperacionCorreo = -1;

// Sees every request before the driver runs it (an empty one removes it).
using TObservadorBorradores = std::function<void(const TOperacionBorrador& Operacion)>;
void EstablecerObservadorBorradores(TObservadorBorradores Observador);

// The driver's operations, as the drafts use them.
void OperacionBorrador(int Operacion, const QString& Nombre, const QString& Valor = QString());
// Text item; picture item "Fondo" with the page picture Imagen of the
// project's folder (a missing picture leaves the page without background).
void TextoBorrador(const QString& Item, const QString& Texto);

// The address labels of a draft's page, EtiVia to EtiPostal (the postcode
// as five digits).
struct TDomicilioBorrador {
  QString Via, Domicilio, Numero, Escalera, Piso, Puerta, Telefono, Poblacion, Provincia;
  int Postal = 0;
};
void DomicilioBorrador(const TDomicilioBorrador& Domicilio);
void FondoBorrador(const QString& Proyecto, const QString& Imagen);

// What a draft's output needs of its record.
struct TSalidaBorrador {
  TModosImpresion Modo = miPantalla;
  QString eMail, Asunto, Mensaje;
  QString RutaGrabacion, FicheroGrabacion;
};
// The output of the filled report Informe (its pages in Paginas, ","
// joined) by mode: preview, printer, PDF shown, e-mail as Documento, or a
// PDF saved as RutaGrabacion/FicheroGrabacion.PDF when ConGrabar (a file
// name that is not plain saves nothing). Any other mode outputs nothing.
void SalidaBorrador(const TSalidaBorrador& Salida, const QString& Informe, const QString& Paginas,
                    const QString& Documento, bool ConGrabar);

// The output of a draft's record R: its mode and mail, and with
// ConGrabacion the folder and name of the PDF it saves.
template <class R>
TSalidaBorrador SalidaBorradorDe(const R& r) {
  return {r.ModoImpresion, r.eMail, r.Asunto, r.Mensaje, QString(), QString()};
}
template <class R>
TSalidaBorrador SalidaBorradorConGrabacion(const R& r) {
  return {r.ModoImpresion, r.eMail, r.Asunto, r.Mensaje, r.RutaGrabacion, r.FicheroGrabacion};
}

// ---- Value formats ----
// An amount with thousands separators and the currency's decimals.
QString ImporteBorrador(double Importe);
// A count, percentage or other plain number.
QString NumeroBorrador(double Valor);
// The period: the month in two digits ("05") when Mensual, else the
// quarter and "T" ("2T").
QString PeriodoBorrador(bool Mensual, int Periodo);
// "Burgos, a 20 de Enero de 2013"; the date alone ("20 de Enero de 2013")
// without a place. Empty for no date.
QString LugarFechaBorrador(const QString& Poblacion, int Fecha);
QString FechaBorrador(int Fecha);
