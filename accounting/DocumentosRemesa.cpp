#include "accounting/DocumentosRemesa.h"

#include "accounting/Asientos.h"
#include "accounting/DocumentosPagoFormas.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Vencimientos.h"
#include "app/Aplicacion.h"
#include "app/ImpresionTexto.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"

namespace {

int Dia(int Fecha) { return Fecha % 100; }
int Mes(int Fecha) { return Fecha / 100 % 100; }
int Ano(int Fecha) { return Fecha / 10000; }

// A line of the document with each text from its column (0 the first
// character); a later text writes over what it meets.
class TLineaPagare {
 public:
  TLineaPagare& En(int Columna, const QString& Texto) {
    if (linea.size() < Columna) linea += QString(Columna - linea.size(), QLatin1Char(' '));
    linea.replace(Columna, Texto.size(), Texto);
    return *this;
  }
  QString Texto() const { return linea; }

 private:
  QString linea;
};

}  // namespace

QStringList TValoresPagare::Letras(bool ConMoneda, const QString& Antes, const QString& Despues) const {
  QString t = ImporteEnLetra(true, true, Total).trimmed();
  if (ConMoneda) t += QStringLiteral(" EUROS");
  // The marks around the words do not move where the words break.
  QStringList l = DividirTexto(t, 46, 2);
  if (l.isEmpty()) return l;
  l.first().prepend(Antes);
  l.last().append(Despues);
  return l;
}

QString PoblacionPagare(const TCuentaDocumento& Cuenta) { return Cuenta.LineaPoblacion(true); }

TValoresPagare ValoresPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago, int FicheroSubcuentas) {
  TValoresPagare v;
  v.NumeroDocumento = QStringLiteral("%1.%2.%3").arg(Remesa.Ejercicio.trimmed()).arg(Remesa.Numero).arg(Pago.Pago);
  v.Emision = Remesa.Emision;
  v.EmisionLetra = TValoresDocumento::FechaLetra(Dia(v.Emision), Mes(v.Emision), Ano(v.Emision));
  v.FechaPago = Pago.Fecha;
  v.Total = Pago.Total;
  v.Importe = ImporteATexto(true, Pago.Total).trimmed();
  v.Proveedor = LeerCuentaDocumento(FicheroSubcuentas, Pago.Proveedor);
  v.Banco = LeerCuentaDocumento(FicheroSubcuentas, Pago.Banco);
  v.PoblacionEmpresa = ParametrosActual().Poblacion.trimmed();
  v.NumeroOficial = Pago.NumeroOficial;
  v.Control = Pago.Control;
  return v;
}

bool ModeloTextoPagare(int Modelo) { return Modelo >= 3 && Modelo <= 6; }

namespace {

// Where text models 3 to 5 put each part: the line of the due date (the
// name two lines below it, the amount in words on the next two, the place
// and date of issue on the one after), the columns of the due day, month,
// year and amount, of the first line of words, and of the place with the
// issue day, its month and its year; the years in two digits or four.
struct TPosicionesPagare {
  int Linea, Dia, Mes, Ano, Importe, Letras, Lugar, MesEmision, AnoEmision;
  bool DosCifras;
};
constexpr TPosicionesPagare kPosicionesPagare[] = {{4, 6, 11, 22, 44, 10, 18, 39, 60, false},
                                                   {5, 6, 12, 27, 44, 10, 20, 42, 58, true},
                                                   {4, 9, 13, 25, 46, 5, 23, 43, 60, false}};

}  // namespace

QStringList LineasPagareTexto(int Modelo, const TValoresPagare& v) {
  if (!ModeloTextoPagare(Modelo)) return {};
  QList<TLineaPagare> l(18);
  const QString nombre = v.Proveedor.Nombre.toUpper();
  const QStringList letras = v.Letras(Modelo != 5);
  const QString w1 = letras.value(0), w2 = letras.value(1);
  const QString importe = QLatin1Char('#') + v.Importe + QLatin1Char('#');
  const int p = v.FechaPago, e = v.Emision;
  const QString dia = QString::number(Dia(p)), mes = NombreMes(Mes(p), false), ano = QString::number(Ano(p));
  const QString diaE = QString::number(Dia(e)), mesE = NombreMes(Mes(e), false), anoE = QString::number(Ano(e));
  const auto dos = [](int Fecha) { return QStringLiteral("%1").arg(Ano(Fecha) % 100, 2, 10, QLatin1Char('0')); };
  const QString lugar = v.PoblacionEmpresa + QStringLiteral(", a ");
  // Lines counted from 1, as on the stationery.
  const auto linea = [&l](int n) -> TLineaPagare& { return l[n - 1]; };
  if (Modelo <= 5) {
    const TPosicionesPagare& x = kPosicionesPagare[Modelo - 3];
    linea(x.Linea).En(x.Dia, dia).En(x.Mes, mes).En(x.Ano, x.DosCifras ? dos(p) : ano).En(x.Importe, importe);
    linea(x.Linea + 2).En(3, nombre);
    linea(x.Linea + 3).En(x.Letras, w1);
    linea(x.Linea + 4).En(3, w2);
    linea(x.Linea + 5).En(x.Lugar, lugar + diaE).En(x.MesEmision, mesE).En(x.AnoEmision, x.DosCifras ? dos(e) : anoE);
  } else {
    linea(3).En(12, FechaATexto(p)).En(44, importe);
    linea(6).En(3, nombre);
    linea(7).En(10, w1);
    linea(8).En(3, w2);
    linea(9).En(18, QStringLiteral(", a ") + v.EmisionLetra);
  }
  QStringList r;
  for (const TLineaPagare& x : l) r << x.Texto();
  return r;
}

void MarcarPagoListado(const TRemesaPagares& Remesa, const TPagoRemesa& Pago) {
  for (const TFilaPago& f : Pago.Filas) {
    if (f.Documento == 0 || f.Vencimiento == 0) continue;
    TValoresAsiento v;
    v.Texto("LIS", QStringLiteral("*"));
    v.Grabar(FicheroVencimientos, {Remesa.EjercicioFacturas(), SerieFila(Remesa.Serie, f), QString::number(f.Documento),
                                   QString::number(f.Vencimiento)});
  }
}

namespace {

const QString kSerieSinAsiento = QStringLiteral("22222");

// The due date a row of the payment names (EJEVEN, its series, DOCn,
// VENn) of file 27; empty when it is not there.
TFilaDatos VencimientoFila(const TRemesaPagares& Remesa, const TFilaPago& f) {
  const QList<TFilaDatos> l = LeerFilasFichero(
      FicheroVencimientos, QString(), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Remesa.EjercicioFacturas()),
                    Igual(QStringLiteral("SER"), SerieFila(Remesa.Serie, f)), Igual(QStringLiteral("DOC"), f.Documento),
                    Igual(QStringLiteral("NUM"), qlonglong(f.Vencimiento))});
  return l.value(0);
}

int EnteroFila(const TFilaDatos& Fila, const char* Columna) {
  return static_cast<int>(Fila.value(QLatin1String(Columna)).toLongLong());
}

QString TextoFila(const TFilaDatos& Fila, const char* Columna) {
  return Fila.value(QLatin1String(Columna)).toString().trimmed();
}

QString ImporteTexto(double Importe) { return ImporteATexto(true, Importe).trimmed(); }

// The supplier code from its fourth character read as a number: 40000123 is 123.
QString NumeroProveedor(const QString& Codigo) {
  return QString::number(TextoAEntero(Codigo.trimmed().mid(3)));
}

}  // namespace

QList<TFilaFormaPagare> FilasFormaPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago) {
  QList<TFilaFormaPagare> r;
  for (const TFilaPago& f : Pago.Filas) {
    TFilaFormaPagare x;
    if (f.Fecha != 0) {
      if (f.NoContable) {
        const TFilaDatos v = VencimientoFila(Remesa, f);
        const QList<TFilaDatos> asiento = LeerFilasFichero(
            6, QString(), 0,
            TCadenaFiltro{Igual(QStringLiteral("EJE"), Remesa.EjercicioFacturas()),
                          Igual(QStringLiteral("SER"), kSerieSinAsiento), Igual(QStringLiteral("COD"), f.Documento)});
        if (!asiento.isEmpty()) x.Fecha = FechaATexto(EnteroFila(asiento.first(), "FEC"));
        x.Importe = ImporteTexto(f.Importe);
        x.Observaciones = TextoFila(v, "CON");
      } else if (f.Documento != 0) {
        const TFilaDatos v = VencimientoFila(Remesa, f);
        if (!v.isEmpty()) {
          x.Factura = TextoFila(v, "FAC");
          x.Fecha = FechaATexto(EnteroFila(v, "FEC"));
          x.Importe = ImporteTexto(v.value(QStringLiteral("IMP")).toDouble());
        }
      } else {
        x.Fecha = FechaATexto(f.Fecha);
        x.Importe = ImporteTexto(f.Importe);
      }
    }
    r << x;
  }
  return r;
}

QMap<QString, QString> TextosFormaPagare(int Modelo, const TValoresPagare& v, const QList<TFilaFormaPagare>& Filas,
                                         bool Pesetas) {
  QMap<QString, QString> t;
  const QStringList letras = v.Letras();
  const TCuentaDocumento& p = v.Proveedor;
  const TCuentaDocumento& b = v.Banco;
  if (Modelo == 2) {
    t[QStringLiteral("NumeroPagare1")] = v.NumeroDocumento;
    t[QStringLiteral("NumeroPagare2")] = v.NumeroDocumento;
    t[QStringLiteral("CuentaProveedor")] = p.Codigo;
    t[QStringLiteral("NombreProveedor")] = p.Nombre;
    t[QStringLiteral("DireccionProveedor")] = p.Direccion;
    t[QStringLiteral("PoblacionProveedor")] = PoblacionPagare(p);
    t[QStringLiteral("ProvinciaProveedor")] = p.Provincia;
    t[QStringLiteral("DatosEmision")] = QStringLiteral("En ") + v.PoblacionEmpresa + QStringLiteral(", a ") + v.EmisionLetra;
    t[QStringLiteral("LugarLibramiento")] = v.PoblacionEmpresa;
    t[QStringLiteral("ImportePagare")] = v.Importe + (Pesetas ? QStringLiteral(" Ptas.") : QStringLiteral(" Euros"));
    t[QStringLiteral("FechaPagare")] = FechaATexto(v.Emision);
    t[QStringLiteral("VencimientoPagare")] = FechaATexto(v.FechaPago);
    t[QStringLiteral("NombreProveedor2")] = NumeroProveedor(p.Codigo) + QLatin1Char(' ') + p.Nombre;
    t[QStringLiteral("DireccionProveedor2")] = p.Direccion;
    t[QStringLiteral("PoblacionProveedor2")] = PoblacionPagare(p) + QLatin1Char(' ') + p.Provincia;
    t[QStringLiteral("CantidadLetra1")] = letras.value(0);
    t[QStringLiteral("CantidadLetra2")] = letras.value(1);
    t[QStringLiteral("NombreEntidad")] = b.NombreEntidad;
    t[QStringLiteral("DireccionEntidad")] = b.NombreSucursal;
    t[QStringLiteral("PoblacionEntidad")] = PoblacionPagare(b);
    t[QStringLiteral("Entidad")] = b.TextoEntidad();
    t[QStringLiteral("Oficina")] = b.TextoSucursal();
    t[QStringLiteral("DC")] = b.TextoDC();
    t[QStringLiteral("Cuenta")] = b.TextoCuenta();
    for (int n = 1; n <= FilasPago; ++n) {
      const TFilaFormaPagare f = Filas.value(n - 1);
      const QString i = QString::number(n);
      t[QStringLiteral("Factura") + i] = f.Factura;
      t[QStringLiteral("Fecha") + i] = f.Fecha;
      t[QStringLiteral("Importe") + i] = f.Importe;
      t[QStringLiteral("Observaciones") + i] = f.Observaciones;
    }
  } else if (Modelo == 7) {
    const QString dc = b.TextoDC();
    t[QStringLiteral("FechaCarta")] = v.EmisionLetra;
    t[QStringLiteral("NumeroFactura")] = QString();
    t[QStringLiteral("FechaFactura")] = QString();
    t[QStringLiteral("ImporteFactura")] = v.Importe;
    t[QStringLiteral("NumeroPagare")] = v.NumeroDocumento;
    t[QStringLiteral("LugarLibramiento")] = v.PoblacionEmpresa;
    t[QStringLiteral("ImportePagare")] = v.Importe + QStringLiteral(" Euros.");
    t[QStringLiteral("FechaPagare")] = FechaATexto(v.Emision);
    t[QStringLiteral("VencimientoPagare")] = FechaATexto(v.FechaPago);
    t[QStringLiteral("Proveedor")] = p.Nombre;
    t[QStringLiteral("NombreProveedor")] = p.Nombre;
    t[QStringLiteral("DireccionProveedor")] = p.Direccion;
    t[QStringLiteral("PoblacionProveedor")] = p.Poblacion;
    t[QStringLiteral("ProvinciaProveedor")] = p.Provincia;
    t[QStringLiteral("CantidadLetra1")] = letras.value(0);
    t[QStringLiteral("CantidadLetra2")] = letras.value(1);
    t[QStringLiteral("Entidad")] = b.NombreEntidad;
    t[QStringLiteral("Direccion")] = b.NombreSucursal;
    t[QStringLiteral("Direccion2")] = b.Encontrada ? b.LineaPoblacionBanco() : QString();
    t[QStringLiteral("Cuenta")] = b.TextoCuenta();
    t[QStringLiteral("CCC1")] = b.TextoEntidad();
    t[QStringLiteral("CCC2")] = b.TextoSucursal();
    t[QStringLiteral("DC1")] = dc.mid(0, 1);
    t[QStringLiteral("DC2")] = dc.mid(1, 1);
  }
  return t;
}

TFacturasPagare FacturasPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago) {
  TFacturasPagare r;
  r.Vencimiento = TValoresDocumento::FechaLetra(Dia(Pago.Fecha), Mes(Pago.Fecha), Ano(Pago.Fecha));
  for (const TFilaPago& f : Pago.Filas) {
    if (f.Fecha == 0 || f.Documento == 0) continue;
    const TFilaDatos v = VencimientoFila(Remesa, f);
    TConceptoPagare c;
    // A due date that is not there leaves its values empty.
    if (!v.isEmpty()) {
      const int ven = EnteroFila(v, "VEN");
      const int fec = EnteroFila(v, "FEC");
      r.Vencimiento = TValoresDocumento::FechaLetra(Dia(ven), Mes(ven), Ano(ven));
      c.Concepto = QStringLiteral("S/FRA. Nº ") + TextoFila(v, "FAC") + QLatin1Char('/') +
                   QString::number(fec).left(4) + QLatin1Char(' ') + QString::number(Dia(ven)) + QLatin1Char('.') +
                   QString::number(Mes(ven)) + QLatin1Char('.') + QString::number(Ano(ven));
      c.Fecha = FechaATexto(fec);
      c.Importe = ImporteTexto(v.value(QStringLiteral("IMP")).toDouble());
    }
    r.Conceptos << c;
  }
  return r;
}

QList<QPair<QString, QString>> TextosInformePagare(int Modelo, const TValoresPagare& v, const TFacturasPagare& Facturas,
                                                   const QString& Empresa) {
  QList<QPair<QString, QString>> l;
  if (Modelo != 8 && Modelo != 9) return l;
  const auto poner = [&l](const QString& Item, const QString& Texto) { l << qMakePair(Item, Texto); };
  for (int j = 0; j < Facturas.Conceptos.size(); ++j) {
    const QString n = QString::number(j + 1);
    poner(QStringLiteral("EtiConcepto") + n, Facturas.Conceptos[j].Concepto);
    poner(QStringLiteral("EtiFecha") + n, Facturas.Conceptos[j].Fecha);
    poner(QStringLiteral("EtiImporte") + n, Facturas.Conceptos[j].Importe);
  }
  const TCuentaDocumento& p = v.Proveedor;
  poner(QStringLiteral("EtiCodigo"), p.Codigo);
  if (p.Encontrada) {
    poner(QStringLiteral("EtiProveedor1"), p.Nombre);
    poner(QStringLiteral("EtiProveedor2"), p.Direccion);
    poner(QStringLiteral("EtiProveedor3"), PoblacionPagare(p));
    poner(QStringLiteral("EtiProveedor4"), p.Provincia);
    poner(QStringLiteral("EtiVencimiento1"), QStringLiteral("les tenemos acreditado, con vencimiento el ") +
                                                 Facturas.Vencimiento + QStringLiteral(" por los conceptos"));
    poner(QStringLiteral("EtiEmpresa"), p.Nombre);
  }
  poner(QStringLiteral("EtiTotal"), v.Importe);
  const TCuentaDocumento& b = v.Banco;
  if (b.Encontrada) {
    poner(QStringLiteral("EtiTxtEntidad"), b.NombreEntidad);
    poner(QStringLiteral("EtiTxtSucursal"), b.NombreSucursal);
    poner(QStringLiteral("EtiCuenta"), b.TextoCuenta());
    poner(QStringLiteral("EtiTxtDireccion"), b.LineaPoblacionBanco());
    poner(QStringLiteral("EtiEntidad"), b.TextoEntidad());
    poner(QStringLiteral("EtiSucursal"), b.TextoSucursal());
    poner(QStringLiteral("EtiDC"), b.TextoDC());
  }
  poner(QStringLiteral("EtiVencimiento2"), Facturas.Vencimiento);
  const QStringList letras = v.Letras(true, QStringLiteral("//"), QStringLiteral("//"));
  poner(QStringLiteral("EtiCantidad1"), letras.value(0));
  if (letras.size() > 1) poner(QStringLiteral("EtiCantidad2"), letras.value(1));
  poner(QStringLiteral("EtiImporte"), QLatin1Char('#') + v.Importe + QLatin1Char('#'));
  if (Modelo == 8) {
    poner(QStringLiteral("EtiNumeroPagare"), QString::number(v.NumeroOficial));
    poner(QStringLiteral("EtiDigitoControl"), QString::number(v.Control));
  } else {
    poner(QStringLiteral("EtiNumeroPagare"), v.NumeroDocumento);
  }
  poner(QStringLiteral("EtiLugarLibramiento"), v.PoblacionEmpresa + QLatin1Char(' ') + v.EmisionLetra);
  poner(QStringLiteral("EtiNombreEmpresa"), Empresa);
  poner(QStringLiteral("EtiNombreEmpresa2"), Empresa);
  return l;
}

bool TSalidaPagaresPrograma::Forma(TFormaDocumento Forma, const QMap<QString, QString>& Textos, QString& Error) {
  return ImprimirFormaTextos(Forma, Textos, Error);
}

bool TSalidaPagaresPrograma::Informe(TFormaDocumento Forma, const QList<QPair<QString, QString>>& Textos,
                                     QString& Error) {
  const QString logo = LogoPagares();
  return SacarInformeTextos(Forma, Textos, {qMakePair(QStringLiteral("Logo1"), logo), qMakePair(QStringLiteral("Logo2"), logo)},
                            true, Error);
}

int EmitirPagosRemesa(const TRemesaPagares& Remesa, int Pago, int Modelo, int FicheroSubcuentas, int Impresora,
                      QStringList& Errores, const std::function<void(const QString&)>& Progreso,
                      TSalidaPagares* Salida) {
  TSalidaPagaresPrograma programa;
  TSalidaPagares& salida = Salida ? *Salida : programa;
  int marcados = 0;
  for (const TPagoRemesa& p : LeerPagosRemesa(Remesa.Ejercicio, Remesa.Numero)) {
    if (Pago != 0 && p.Pago != Pago) continue;
    if (Progreso) Progreso(QStringLiteral("Pago Nº ") + QString::number(p.Pago));
    QString error;
    bool producido = true;
    try {
      if (ModeloTextoPagare(Modelo)) {
        const QStringList lineas = LineasPagareTexto(Modelo, ValoresPagare(Remesa, p, FicheroSubcuentas));
        AbrirImpresionTexto();
        for (const QString& l : lineas) {
          PonerTextoImpresion(0, l);
          EscribirLineaImpresion();
        }
        producido = EnviarImpresionTextoComprobado(Impresora, error);
      } else if (Modelo == 2 || Modelo == 7) {
        // Each sheet is built from this payment's values alone.
        const TAplicacion* a = ObtenerAplicacion();
        producido = salida.Forma(Modelo == 2 ? TFormaDocumento::TF60C : TFormaDocumento::TF60E,
                                 TextosFormaPagare(Modelo, ValoresPagare(Remesa, p, FicheroSubcuentas),
                                                   FilasFormaPagare(Remesa, p), a && a->Moneda == MoPesetas),
                                 error);
      } else if (Modelo == 8 || Modelo == 9) {
        producido = salida.Informe(Modelo == 8 ? TFormaDocumento::Pagare8 : TFormaDocumento::Pagare9,
                                   TextosInformePagare(Modelo, ValoresPagare(Remesa, p, FicheroSubcuentas),
                                                       FacturasPagare(Remesa, p), ParametrosActual().Nombre.trimmed()),
                                   error);
      }
    } catch (const ErrorPrograma& e) {
      producido = false;
      error = e.Mensaje();
    }
    // A document that was not produced leaves its due dates as they were.
    if (!producido) {
      Errores << QStringLiteral("Pago Nº ") + QString::number(p.Pago) + QStringLiteral(": ") + error;
      continue;
    }
    MarcarPagoListado(Remesa, p);
    ++marcados;
  }
  return marcados;
}
