#include "corptax/data/FicheroImpuesto2013.h"

#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "common/FicheroAgencia.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/ModelosPDFSociedades.h"

namespace {

bool CodigoPlano(const QString& Codigo) {
  if (Codigo.isEmpty()) return false;
  for (const QChar c : Codigo) {
    const char16_t u = c.unicode();
    const bool valido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    if (!valido) return false;
  }
  return true;
}

// A caption dd/mm/yyyy as yyyymmdd.
int FechaDeTitulo(const QString& Titulo) {
  return (Titulo.mid(6, 4) + Titulo.mid(3, 2) + Titulo.mid(0, 2)).toInt();
}

// The marks the 2013 file always carries as "0".
bool MarcaACero2013(int m) {
  return m == 36 || (m >= 40 && m <= 42) || (m >= 50 && m <= 55) || m == 57 || m == 58 || m == 59 || m == 61;
}

QString Casilla(int Numero) { return QStringLiteral("C%1").arg(Numero, 4, 10, QLatin1Char('0')); }

}  // namespace

bool NombreFicheroImpuesto2013(const QString& BDatos, const TEstadoImpuesto200& Estado, QString& Nombre) {
  Nombre.clear();
  if (!EsNombreFicheroPlano(BDatos) || !CodigoPlano(Estado.Periodo)) return false;
  Nombre = BDatos + QLatin1Char('_') + (Estado.Complementaria == 2 ? QStringLiteral("C") : QString()) +
           QStringLiteral("200_") + Estado.Periodo + QStringLiteral(".200");
  return true;
}

void RellenarIdentificacion2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                const TParametrosActual& Parametros, RegistroModelo200_2013& Registro) {
  Registro.RutaInternet = Parametros.RutaFicherosAEAT;
  Registro.FechaDesde = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1001")));
  Registro.FechaHasta = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1002")));
  Registro.TipoEjercicio = Casillas.Texto(QStringLiteral("C1003")).trimmed().toInt();
  Registro.CNAE = Parametros.CNAE93Actividad;
  Registro.NIF = Parametros.CIF;
  Registro.Nombre = Parametros.Nombre;
  Registro.Telefono = Parametros.Telefono;
  for (int m = 1; m <= std::min(64, Registro.Marcas.Ultimo()); ++m) {
    const bool marcada = !MarcaACero2013(m) && Casillas.Texto(Casilla(m)) == QStringLiteral("X");
    Registro.Marcas[m] = marcada ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (Casillas.Texto(QStringLiteral("C0051")) == QStringLiteral("X"))
    Registro.TipoBalance = 2;
  else if (Casillas.Texto(QStringLiteral("C0052")) == QStringLiteral("X"))
    Registro.TipoBalance = 3;
  Registro.TipoPyG = Estado.TipodePlan == 2 ? 2 : 3;
  Registro.PersonalFijo = Casillas.Importe(QStringLiteral("C0041"));
  Registro.PersonalNoFijo = Casillas.Importe(QStringLiteral("C0042"));
  Registro.Secretario = Casillas.Texto(QStringLiteral("C1006"));
  Registro.NIFSecretario = Casillas.Texto(QStringLiteral("C1007"));
  Registro.IRNR = Casillas.Valor(QStringLiteral("C1008")).toInt();
  for (int i = 1; i <= 3; ++i) {
    Registro.NombreRepres[i] = Parametros.NombreRepresentante[i];
    Registro.NIFRepres[i] = Parametros.NIFRepresentante[i];
    Registro.FechaRepres[i] = Parametros.PoderRepresentante[i];
    Registro.NotariaRepres[i] = Parametros.NotariaRepresentante[i];
  }
  if (Casillas.Texto(QStringLiteral("C0176")) == QStringLiteral("X")) {
    Registro.Complementaria = true;
    Registro.Justificante = Casillas.Texto(QStringLiteral("C1020"));
  }
}

int NumeroPaginas2Impuesto200(int Personas, int Participaciones) {
  // Trunc((N - 1) / k) + 1 with real division: 0 rows give one sheet.
  auto hojas = [](int n, int k) { return static_cast<int>((n - 1) / static_cast<double>(k)) + 1; };
  return std::max(hojas(Personas, 6), hojas(Participaciones, 4));
}
