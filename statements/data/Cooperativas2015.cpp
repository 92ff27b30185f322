#include "statements/data/Cooperativas2015.h"

#include <QSet>

#include "statements/data/AjustesMiembro.h"

TMiembroEstado MiembroCooperativa2015(const QList<TFila2014>& Filas, const TCooperativa2015& Cooperativa) {
  const bool balance = Cooperativa.Familia == TFamiliaCasillas::Balance;
  TMiembroEstado base;
  base.Pantalla = Cooperativa.Datos.Pantalla;
  base.Documento = Cooperativa.Documento;
  base.Tipo = Cooperativa.Tipo;
  SumasEstado(base, balance);
  base.Familia = Cooperativa.Familia;
  base.Totales = Cooperativa.Totales;
  base.TotalActivo = Cooperativa.TotalActivo;
  base.TotalPasivo = Cooperativa.TotalPasivo;
  QSet<QString> totales;
  for (const TTotalMiembro& t : Cooperativa.Totales) totales.insert(t.Nombre);
  for (const TFila2014& f : Filas) {
    TLineaMiembro l;
    l.Nombre = QString::fromLatin1(f.Linea);
    l.Total = totales.contains(l.Nombre);
    base.Lineas << l;
  }
  TMiembroEstado m = MiembroEstado2014(base, Filas, Cooperativa.Datos);
  // Opened from the menu, a save or a delete says nothing of the return.
  m.AvisoImpuestoGrabado = false;
  return m;
}

TCooperativa2015 BalanceCooperativa2015(const TTabla2014& Tabla, const TBalanceCooperativa2015& Balance) {
  TCooperativa2015 c;
  c.Familia = TFamiliaCasillas::Balance;
  c.Documento = Balance.Documento;
  c.Tipo = Balance.Tipo;
  c.Totales = Tabla.Totales;
  for (const TFila2014& f : Tabla.Filas) {
    const QString linea = QString::fromLatin1(f.Linea);
    (linea.startsWith(QLatin1String("CA")) ? c.TotalActivo : c.TotalPasivo) = linea;
  }
  const QString forma = QString::fromLatin1(Balance.Forma);
  const QString nombre = QString::fromUtf8(Balance.Nombre);
  TDatos2014& d = c.Datos;
  d.Pantalla = Balance.Pantalla;
  d.Paso = Balance.Paso;
  d.TextoProgreso = QStringLiteral("Calculando balance de situación");
  d.UltimaLinea = NumeroLinea2014(c.TotalPasivo) - 100;
  d.Descarga = QString::fromLatin1(Balance.Descarga);
  d.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2015\\") + forma + QStringLiteral("COOPERATIVA\\");
  d.Informe = QStringLiteral("BALANCE_") + forma;
  d.Fondo = QStringLiteral("IBALANCE_") + forma;
  d.FondoPorPagina = true;
  d.Paginas = 3;
  d.EtiquetaEuros = true;
  d.AsuntoCorreo = QStringLiteral("Balance de Situación ") + nombre + QStringLiteral(". Periodo Contable ");
  d.NombrePdf = QStringLiteral("Balance de Situación ") + nombre + QStringLiteral(" ");
  return c;
}

TDisposicionPaginas DisposicionCooperativa2015(const QList<TFila2014>& Filas, const TPaginas2014& Paginas,
                                               const QList<int>& Altos) {
  TDisposicionPaginas d = DisposicionEstado2014(Filas, Paginas);
  for (int p = 0; p < d.Paginas.size() && p < Altos.size(); ++p) d.Paginas[p].Alto = Altos.at(p);
  return d;
}
