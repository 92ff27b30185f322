#include "ledger/chart/FichaClienteProveedor.h"

#include <QVariant>
#include <memory>

#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "common/ServiciosEscritorio.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/HojaCalc.h"

namespace {

QString Texto(int Fichero, const char* Columna) { return LeerTextoCampo(Fichero, Columna); }

double Numero(int Fichero, const char* Columna) {
  QVariant v;
  LeerCampo(Fichero, QLatin1String(Columna), v);
  return v.toDouble();
}

int Entero(int Fichero, const char* Columna) {
  QVariant v;
  LeerCampo(Fichero, QLatin1String(Columna), v);
  return v.toInt();
}

// The text of item n of an option table of the application; empty when
// there is none.
QString TextoOpcion(int Tabla, int n) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || n < 1 || n > 24) return QString();
  return a->Opciones[Tabla][n];
}

// A percentage as the card writes it: the number in general form.
QString Porcentaje(double Valor) { return TextoGeneral(Valor, 15); }

}  // namespace

bool LeerDatosFicha(int Fichero, const QString& Codigo, TDatosFicha& Datos) {
  Datos = TDatosFicha();
  const QString codigo = Codigo.trimmed();
  if (codigo.isEmpty() || !LocalizarRegistro(Fichero, codigo)) return false;
  Datos.Codigo = codigo;
  Datos.Nombre = Texto(Fichero, "NOM");
  Datos.Tipo = Entero(Fichero, "TIP");
  Datos.NIF = Texto(Fichero, "NIF");
  Datos.NombreComercial = Texto(Fichero, "NOMCOM");
  Datos.Domicilio = Texto(Fichero, "DIR");
  Datos.Postal = Entero(Fichero, "POS");
  Datos.Poblacion = Texto(Fichero, "POB");
  Datos.Provincia = Texto(Fichero, "PRO");
  Datos.Telefono = Texto(Fichero, "TEL");
  Datos.Pais = Texto(Fichero, "PAI");
  Datos.TipoRetencion = Entero(Fichero, "TIPRET");
  Datos.Retencion = Numero(Fichero, "RET");
  Datos.Subclave = Entero(Fichero, "SUBCLA");
  Datos.TipoFactura = Entero(Fichero, "TIPFAC");
  Datos.Iva[0] = Numero(Fichero, "IVA1");
  Datos.Iva[1] = Numero(Fichero, "IVA2");
  Datos.Iva[2] = Numero(Fichero, "IVA3");
  Datos.FormaPago = Texto(Fichero, "FORPAG");
  QVariant observaciones;
  LeerCampo(Fichero, QStringLiteral("TEXOBS"), observaciones);
  Datos.Observaciones = observaciones.toString();
  Datos.CuentaAsociada = Texto(Fichero, "CTAASO");
  // The names it refers to, once the subaccount's own columns are read.
  if (!Datos.Pais.isEmpty() && LocalizarRegistroCampos(912, QStringLiteral("PAIFIS"), Datos.Pais))
    Datos.NombrePais = Texto(912, "NOM");
  if (!Datos.CuentaAsociada.isEmpty() && LocalizarRegistro(Fichero, Datos.CuentaAsociada))
    Datos.NombreCuentaAsociada = Texto(Fichero, "NOM");
  return true;
}

QString TituloFicha(const TDatosFicha& Datos) {
  return Datos.Tipo == 1 ? QStringLiteral("FICHA DE CLIENTE") : QStringLiteral("FICHA DE PROVEEDOR");
}

QString TextoRetencionFicha(const TDatosFicha& Datos) {
  if (Datos.TipoRetencion == 0 && Datos.Retencion == 0) return QString();
  QString t;
  if (Datos.TipoRetencion != 0) t = TextoOpcion(8, Datos.TipoRetencion);
  if (Datos.Retencion != 0) t += QStringLiteral(" ") + Porcentaje(Datos.Retencion) + QStringLiteral("%");
  if (Datos.Subclave != 0) t += QStringLiteral(" ") + QStringLiteral("Subclave: ") + EnteroATexto(Datos.Subclave, 2);
  return t;
}

QString TextoFacturaFicha(const TDatosFicha& Datos) {
  QString t;
  if (Datos.TipoFactura != 0) t = TextoOpcion(29, Datos.TipoFactura) + QStringLiteral(". ");
  if (Datos.Iva[0] != 0 || Datos.Iva[1] != 0 || Datos.Iva[2] != 0) {
    t += QStringLiteral(" Porcentajes de I.V.A: ");
    for (double iva : Datos.Iva)
      if (iva != 0) t += QStringLiteral(" ") + Porcentaje(iva) + QStringLiteral("%");
  }
  return t;
}

QString TextoPaisFicha(const TDatosFicha& Datos) {
  return Datos.Pais.isEmpty() ? QString() : Datos.Pais + QStringLiteral(" ") + Datos.NombrePais;
}

QString TextoCuentaAsociadaFicha(const TDatosFicha& Datos) {
  return Datos.CuentaAsociada.isEmpty() ? QString()
                                        : Datos.CuentaAsociada + QStringLiteral(" ") + Datos.NombreCuentaAsociada;
}

QStringList PiezasObservaciones(const QString& Observaciones) {
  const QString t = NormalizarTexto(Observaciones, 13, 250);
  QStringList piezas;
  for (const auto& [desde, largo] : {std::pair{0, 75}, std::pair{75, 75}, std::pair{150, 75}, std::pair{225, 25}}) {
    QString p = t.mid(desde, largo);
    while (p.endsWith(QLatin1Char(' '))) p.chop(1);
    piezas << p;
  }
  return piezas;
}

QList<QPair<QString, QString>> EtiquetasFicha(const TDatosFicha& d) {
  QList<QPair<QString, QString>> e{
      {QStringLiteral("ClienteProveedor"), TituloFicha(d)},
      {QStringLiteral("TituloGastosIngresos"),
       d.Tipo == 1 ? QStringLiteral("Subcuenta ingresos:") : QStringLiteral("Subcuenta gastos:")},
      {QStringLiteral("Subcuenta"), d.Codigo},
      {QStringLiteral("Nombre"), d.Nombre},
      {QStringLiteral("NIF"), d.NIF},
      {QStringLiteral("NombreComercial"), d.NombreComercial},
      {QStringLiteral("Domicilio"), d.Domicilio},
      {QStringLiteral("Postal"), EnteroATexto(d.Postal, 5)},
      {QStringLiteral("Poblacion"), d.Poblacion},
      {QStringLiteral("Provincia"), d.Provincia},
      {QStringLiteral("Telefono"), d.Telefono},
      {QStringLiteral("Pais"), TextoPaisFicha(d)},
      {QStringLiteral("Retencion"), TextoRetencionFicha(d)},
      {QStringLiteral("DatosFactura"), TextoFacturaFicha(d)},
      {QStringLiteral("FormaPago"), d.FormaPago}};
  const QStringList piezas = PiezasObservaciones(d.Observaciones);
  for (int i = 0; i < 4; ++i) e.append({QStringLiteral("Observaciones%1").arg(i + 1), piezas[i]});
  e.append({QStringLiteral("GastosIngresos"), TextoCuentaAsociadaFicha(d)});
  return e;
}

namespace {

// The card's data; false when the subaccount is not found, or when the
// read fails (the error told).
bool LeerFichaAvisando(int Fichero, const QString& Codigo, TDatosFicha& Datos) {
  try {
    return LeerDatosFicha(Fichero, Codigo, Datos);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}

}  // namespace

void ImprimirFichaClienteProveedor(int Fichero, const QString& Codigo) {
  TDatosFicha d;
  if (!LeerFichaAvisando(Fichero, Codigo, d)) return;
  ProcesarInformeRave(0, QStringLiteral("FichaClienteProveedor"), QString());
  if (!ProyectoRaveActual()) return;
  for (const auto& [nombre, texto] : EtiquetasFicha(d)) ProcesarInformeRave(1, nombre, texto);
  ProcesarInformeRave(4, QStringLiteral("FichaClienteProveedor"), QString());
}

void RellenarHojaFicha(THojaCalc& Hoja, const TDatosFicha& Datos) {
  auto texto = [](const QString& Valor) { return QStringLiteral("'") + Valor; };
  Hoja.setActiveSheetName(QStringLiteral("Datos"));
  Hoja.ColumnWidth(1, 19.57);
  Hoja.ColumnWidth(2, 65);
  Hoja.BordeRango(5, 1, 12, 2, 2);
  Hoja.BordeRango(14, 1, 17, 2, 2);
  Hoja.BordeRango(19, 1, 23, 2, 2);
  Hoja.SetCellText(1, 1, texto(TituloFicha(Datos)));
  Hoja.Bold(1, 1);
  Hoja.FontSize(1, 1, 12);
  Hoja.SetCellText(16, 1,
                   texto(Datos.Tipo == 1 ? QStringLiteral("Subcuenta ingresos:") : QStringLiteral("Subcuenta gastos:")));
  Hoja.Bold(16, 1);
  Hoja.SetCellText(3, 1, texto(QStringLiteral("Subcuenta: ") + Datos.Codigo + QStringLiteral("    ") + Datos.Nombre));
  auto linea = [&](int Fila, const QString& Titulo, const QString& Valor, bool Escribir = true) {
    Hoja.SetCellText(Fila, 1, texto(Titulo));
    Hoja.Bold(Fila, 1);
    if (Escribir) Hoja.SetCellText(Fila, 2, texto(Valor));
  };
  linea(5, QStringLiteral("N.I.F.:"), Datos.NIF);
  Hoja.HorizontalAlignment(5, 2, 0);
  linea(6, QStringLiteral("Nombre comercial:"), Datos.NombreComercial);
  linea(7, QStringLiteral("Domicilio:"), Datos.Domicilio);
  linea(8, QStringLiteral("C. Postal:"), EnteroATexto(Datos.Postal, 5));
  Hoja.HorizontalAlignment(8, 2, 0);
  linea(9, QStringLiteral("Población:"), Datos.Poblacion);
  linea(10, QStringLiteral("Provincia:"), Datos.Provincia);
  linea(11, QStringLiteral("Teléfonos:"), Datos.Telefono);
  linea(12, QStringLiteral("País comunitario:"), TextoPaisFicha(Datos), !Datos.Pais.isEmpty());
  linea(14, QStringLiteral("Retención:"), TextoRetencionFicha(Datos),
        Datos.TipoRetencion != 0 || Datos.Retencion != 0);
  linea(15, QStringLiteral("Datos factura:"), TextoFacturaFicha(Datos));
  if (!Datos.CuentaAsociada.isEmpty()) Hoja.SetCellText(16, 2, texto(TextoCuentaAsociadaFicha(Datos)));
  linea(17, QStringLiteral("Forma de pago:"), Datos.FormaPago);
  linea(19, QStringLiteral("Observaciones:"), QString(), false);
  const QStringList piezas = PiezasObservaciones(Datos.Observaciones);
  for (int i = 0; i < 4; ++i)
    if (!piezas[i].isEmpty()) Hoja.SetCellText(20 + i, 1, texto(piezas[i]));
}

void ExportarExcelSubcuentas(int Fichero, const QString& Codigo) {
  TDatosFicha d;
  if (!LeerFichaAvisando(Fichero, Codigo, d)) return;
  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo Excel"), false);
  std::unique_ptr<THojaCalc> hoja;
  try {
    hoja = std::make_unique<THojaCalc>(thcExcel, false);
  } catch (const ErrorHojaCalc&) {
  }
  if (!hoja || !hoja->DocLoaded()) {
    CerrarMensajeProceso();
    MensajeAviso(QStringLiteral("No existe office instalado en su sistema"),
                 QStringLiteral("No se podra generar la hoja de calculo"));
    return;
  }
  EstablecerAperturaHojaCalc(AbrirDocumentoEscritorio);
  const TAplicacion* a = ObtenerAplicacion();
  hoja->FileName = RutaPlataforma((a ? a->RutaTemporalesC : QString()) + QStringLiteral("Ficha") + d.Codigo +
                                  QStringLiteral(".xlsx"));
  RellenarHojaFicha(*hoja, d);
  hoja->setVisible(true);
  CerrarMensajeProceso();
  if (hoja->FicheroMostrado().isEmpty())
    MensajeAviso(QStringLiteral("No se podra generar la hoja de calculo"), hoja->FileName);
}
